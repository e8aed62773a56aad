// The windy room: the wind stops only with both windows shut, the wardrobe changes only with
// both doors used up, and the wind's sound follows the sound setting read at the start. In the
// level itself the clothes wait for both windows and both doors.
#include "engine/audio/audio_source.h"
#include "game/levels/level022/level22_wind.h"
#include "tests/kit/kit_fixture.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level022 : public KitTest {
 protected:
  // Two windows and two doors as the level wires them: a tap hides the open window (or the shut
  // door) first, and then its event asks the room to change.
  GameObject& Room() {
    return Load(R"(
name: root
children:
  - name: room
    Level22_AllPhase:
      trfWindown: [left, right]
      trfWind: wind
      trfBangcanhan: [door-left, door-right]
      trfActveWardobe: [inside-lit]
      trfHideWardobe: [inside-dark]
    Level22_Wind: {windowCount: 2}
  - {name: wind}
  - {name: inside-dark}
  - {name: inside-lit, active: false}
  - name: left
    at: [-3, 5]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    TouchItemActive: {touch: ., trfHide: [left], ClickEvent: [{call: room.DisableWind}]}
    Level22_Window: {touch: ., wind: room}
  - name: right
    at: [3, 5]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    TouchItemActive: {touch: ., trfHide: [right], ClickEvent: [{call: room.DisableWind}]}
    Level22_Window: {touch: ., wind: room}
  - name: door-left
    at: [-1.5, 0]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    TouchItemActive: {touch: ., trfHide: [door-left], ClickEvent: [{call: room.ActiveWardobe}]}
  - name: door-right
    at: [1.5, 0]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    TouchItemActive: {touch: ., trfHide: [door-right], ClickEvent: [{call: room.ActiveWardobe}]}
)");
  }
};

TEST_F(Level022, TheWindBlowsUntilTheSecondWindowIsShut) {
  GameObject& root = Room();
  auto* wind = Find(root, "room")->GetComponent<Level22_Wind>();
  EXPECT_EQ(wind->WindowClosedCount, 2);
  Tap({-3, 5});
  EXPECT_FALSE(Shown(root, "left"));
  EXPECT_TRUE(Shown(root, "wind")) << "one window is still open";
  EXPECT_EQ(wind->WindowClosedCount, 1);
  Tap({3, 5});
  EXPECT_FALSE(Shown(root, "wind"));
  EXPECT_EQ(wind->WindowClosedCount, 0);
}

TEST_F(Level022, TheWardrobeChangesOnlyOnceBothDoorsAreUsedUp) {
  GameObject& root = Room();
  Tap({-1.5, 0});
  EXPECT_FALSE(Shown(root, "inside-lit")) << "the right door is still shut";
  EXPECT_TRUE(Shown(root, "inside-dark"));
  Tap({1.5, 0});
  EXPECT_TRUE(Shown(root, "inside-lit"));
  EXPECT_FALSE(Shown(root, "inside-dark"));
}

TEST_F(Level022, TheWindSoundFollowsTheSettingReadAtTheStart) {
  const char* scene = R"(
name: root
children:
  - {name: wind, AudioSource: {clip: wind, loop: true}, Level22_Audio: {audio: .}}
)";
  for (bool soundOn : {true, false}) {
    GameConfig::Data.VolumeSound = soundOn;
    GameObject& root = Load(scene);
    auto* source = Find(root, "wind")->GetComponent<AudioSource>();
    EXPECT_EQ(source->mute, !soundOn);
    GameConfig::Data.VolumeSound = true;  // turned on during the level
    Steps(2);
    EXPECT_EQ(source->mute, !soundOn) << "the setting is read once";
    engine().Destroy(&root);
    Steps(1);
  }
}

class Level022Scene : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level22");
  }
};

TEST_F(Level022Scene, ClothesWaitForTheWindowsAndTheDoors) {
  const int items = level->GetCountItem();
  const Vec2 shirt = At("clothes/shirt");
  Tap("wardrobe/door-left");
  Tap("wardrobe/door-right");
  EXPECT_TRUE(Shown("wardrobe/inside-lit"));
  EXPECT_TRUE(Shown("room/wind"));
  Drop("clothes/shirt", At("wardrobe/inside-lit/shirt"));  // the windows are still open
  EXPECT_EQ(level->GetCountItem(), items - 2);
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_NEAR(At("clothes/shirt").x, shirt.x, 0.05f);

  Tap("windows/left");
  EXPECT_TRUE(Shown("room/wind"));
  Tap("windows/right");
  EXPECT_FALSE(Shown("room/wind"));
  Drop("clothes/shirt", At("wardrobe/inside-lit/shirt"));
  EXPECT_EQ(level->GetCountItem(), items - 5);
}

}  // namespace
}  // namespace oj::test

// The aquarium as the scene builds it: in each room every move waits for the one before it, a
// move made too early is a wrong move that changes nothing, and a scrub that leaves algae on the
// glass does not finish.
#include <initializer_list>
#include <string>

#include "engine/scratch/scratch_layer.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

constexpr const char* kBath = "phases/bath/";
constexpr const char* kRoom = "phases/room/";
constexpr int kSlideFrames = 200;  // the pause after the bathroom's last move, and the slide

class Level047 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level47");
  }

  static std::string Bath(const std::string& path) { return kBath + path; }
  static std::string Room(const std::string& path) { return kRoom + path; }
  bool Live(const std::string& path) {
    GameObject* o = Object(path);
    return o && o->GetComponent<TouchSpriteRenderer>()->enabled();
  }
  float Erased() { return Object(Bath("algae"))->GetComponent<ScratchLayer>()->ErasedFraction(); }

  // Presses the sponge and rubs it along the given rows of the glass (x -3.6 to 3.6).
  void Scrub(std::initializer_list<float> rows) {
    Pointer(platform::EventKind::PointerDown, At(Bath("sponge")), 3);
    for (float y : rows)
      for (int i = 0; i <= 24; ++i) Pointer(platform::EventKind::PointerMove, {-3.6f + 0.3f * i, y});
    Pointer(platform::EventKind::PointerUp, {3.6f, *(rows.end() - 1)}, kSettleFrames);
  }
  void ScrubAll() { Scrub({1.4f, 1.0f, 0.6f, 0.2f, -0.2f, -0.6f, -1.0f, -1.4f, -1.8f, -2.2f, -2.5f}); }
  void PlaceAt(const std::string& thing, const std::string& place) { Drop(thing, At(place)); }

  void FinishBath() {
    PlaceAt(Bath("junk/weed"), Bath("bin"));
    PlaceAt(Bath("junk/can"), Bath("bin"));
    ScrubAll();
    Tap(Bath("valve"));
    Steps(kSlideFrames);
  }
};

TEST_F(Level047, TheBathroomWaitsForTheJunkAndAFullScrub) {
  const int items = level->GetCountItem();

  // The shower before anything is clean, then the sponge while the junk is still inside.
  Tap(Bath("valve"));
  EXPECT_FALSE(Shown(Bath("spray")));
  EXPECT_EQ(wrongMoves, 1);
  ScrubAll();
  EXPECT_EQ(Erased(), 0);
  EXPECT_TRUE(Live(Bath("sponge")));
  EXPECT_EQ(wrongMoves, 2);

  PlaceAt(Bath("junk/weed"), Bath("bin"));
  PlaceAt(Bath("junk/can"), Bath("bin"));
  EXPECT_FALSE(Shown(Bath("junk/weed")));
  EXPECT_FALSE(Shown(Bath("junk/can")));

  // Two rows leave most of the algae: the sponge stays in hand.
  Scrub({1.0f, 0.6f});
  EXPECT_GT(Erased(), 0);
  EXPECT_TRUE(Live(Bath("sponge")));
  EXPECT_TRUE(Shown(Bath("algae")));

  ScrubAll();
  EXPECT_FALSE(Live(Bath("sponge")));
  EXPECT_FALSE(Shown(Bath("algae")));
  EXPECT_TRUE(Shown(Bath("suds")));

  Tap(Bath("valve"));
  EXPECT_TRUE(Shown(Bath("spray")));
  EXPECT_EQ(wrongMoves, 2);
  Steps(kSlideFrames);
  EXPECT_NEAR(At("phases/room").x, 0, 0.01f) << "the bedroom has slid into view";
  EXPECT_EQ(level->GetCountItem(), items - 1);
}

TEST_F(Level047, TheBedroomFillsInOrderAndTheFishGoLast) {
  FinishBath();
  const Vec2 plantHome = At(Room("things/plant"));

  // The plant before the gravel, the jug with nothing in the tank, the plug with no water,
  // and a fish with the lamp still out.
  PlaceAt(Room("things/plant"), Room("spots/plant"));
  EXPECT_TRUE(Live(Room("things/plant")));
  EXPECT_LT(glm::distance(At(Room("things/plant")), plantHome), 0.05f);
  Tap(Room("things/jug"));
  EXPECT_FALSE(Shown(Room("pour")));
  PlaceAt(Room("things/plug"), Room("socket"));
  EXPECT_TRUE(Live(Room("things/plug")));
  Tap(Room("things/bag-1"));
  EXPECT_TRUE(Live(Room("things/bag-1")));
  EXPECT_EQ(wrongMoves, 4);

  // Poured from just above the rim, as a player would tip it in.
  Drop(Room("things/gravel-bag"), At(Room("tank-front")) + Vec2(1.0f, 2.6f));
  EXPECT_TRUE(Shown(Room("gravel")));
  EXPECT_TRUE(Shown(Room("spots/castle")));
  PlaceAt(Room("things/plant"), Room("spots/plant"));
  PlaceAt(Room("things/castle"), Room("spots/castle"));
  Tap(Room("things/jug"));  // the shell is still on the rug
  EXPECT_TRUE(Live(Room("things/jug")));
  EXPECT_EQ(wrongMoves, 5);

  PlaceAt(Room("things/shell"), Room("spots/shell"));
  Tap(Room("things/jug"));
  EXPECT_TRUE(Shown(Room("pour")));
  Steps(180);
  EXPECT_NEAR(Object(Room("water"))->transform().localScale().y, 1, 0.01f);
  PlaceAt(Room("things/plug"), Room("socket"));
  EXPECT_TRUE(Shown(Room("light")));
  EXPECT_TRUE(Shown(Room("bubbles")));

  Tap(Room("things/bag-1"));
  EXPECT_EQ(level->GetCountItem(), 1) << "the bedroom counts once both fish are out";
  Tap(Room("things/bag-2"));
  EXPECT_EQ(level->GetCountItem(), 0);
  Steps(120);
  EXPECT_TRUE(Shown(Room("fish/orange-swim")));
  EXPECT_TRUE(Shown(Room("fish/blue-swim")));
  EXPECT_EQ(wrongMoves, 5);
}

}  // namespace
}  // namespace oj::test

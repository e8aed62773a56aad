// Tween and effect components, the step scenes' flip-books and warnings, and the isometric
// map generator.
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/step_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

// Adds a way to trigger a component's method by its name, so the tests need not know the
// component's type.
class EffectsTest : public KitTest {
 protected:
  bool Call(GameObject& root, const char* path, const char* method) {
    // Components are tried in order and the first that answers to the name ends the search. False
    // means none did, which the tests assert against so that a mistyped name cannot pass
    // unnoticed.
    for (auto& c : Find(root, path)->components())
      if (CallByName(*c, method)) return true;
    return false;
  }
};

TEST_F(EffectsTest, CountedMovesAlternateUseUpTheCountAndEndWithAStandingLegHome) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: flag, ItemGame: {}}
  - {name: two, Item_Move_2: {point: [4, 0, 0], duration: 0.5, timeDelay: 0, loopCount: 2, ObjActives: [done2]}}
  - {name: three, at: [0, 2], Item_Move_2: {point: [4, 2, 0], duration: 0.5, timeDelay: 0, loopCount: 3}}
  - {name: done2, active: false}
)");
  ASSERT_TRUE(Call(root, "two", "OnMoveLoopCount"));
  ASSERT_TRUE(Call(root, "three", "OnMoveLoopCount"));
  // Legs last 0.5 s. "two" goes out until 0.5 s, back until 1.0 s and then spends a standing leg
  // at home until 1.5 s; "three" stands first and goes out from 0.5 s. The checks fall inside
  // those legs, at 0.4, 0.9, 1.3 and 1.6 s.
  Seconds(0.4f);
  EXPECT_GT(At(root, "two").x, 2.5f) << "an even count goes out first";
  EXPECT_NEAR(At(root, "three").x, 0, 1e-4) << "an odd count starts with a leg that stays home";
  Seconds(0.5f);
  EXPECT_LT(At(root, "two").x, 1.5f) << "then back";
  EXPECT_GT(At(root, "three").x, 2.5f);
  EXPECT_FALSE(Shown(root, "done2"));
  Seconds(0.4f);
  EXPECT_FALSE(Shown(root, "done2")) << "a last leg home comes before the done step";
  Seconds(0.3f);
  EXPECT_TRUE(Shown(root, "done2"));
  EXPECT_NEAR(At(root, "two").x, 0, 1e-3);
}

TEST_F(EffectsTest, FadesEndVisibleOrSwitchedOff) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: in, SpriteRenderer: {}, Opacity_Sprite_On_Off: {isOn: true, timeDelay: 0.1}}
  - {name: out, SpriteRenderer: {}, Opacity_Sprite_On_Off: {timeDelay: 0.1}}
  - {name: away, SpriteRenderer: {}, AlphaSpriteRender: {}}
)");
  // Long enough for both short fades, delay included: the one with isOn ends fully opaque, the
  // other switches its object off. "away" is slower and must still be shown here, and be gone by
  // 2.1 s.
  Seconds(0.6f);
  EXPECT_TRUE(Shown(root, "in"));
  EXPECT_NEAR(Find(root, "in")->GetComponent<SpriteRenderer>()->color.a, 1, 1e-4);
  EXPECT_FALSE(Shown(root, "out"));
  EXPECT_TRUE(Shown(root, "away"));
  Seconds(1.5f);
  EXPECT_FALSE(Shown(root, "away"));
}

TEST_F(EffectsTest, TheTwoHopJumpLandsShrunkOnItsSecondPointThenSwitchesItsObjects) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: p1, at: [2, 3]}
  - {name: p2, at: [4, 0]}
  - {name: lid, active: false}
  - {name: bean, at: [0, -3], item_Jump: {point1: p1, point2: p2, duration: 0.3, timeDelay: 0, ObjActives: [lid]}}
)");
  ASSERT_TRUE(Call(root, "bean", "OnJump"));
  // Covers both hops even if each takes the full 0.3 s.
  Seconds(1);
  EXPECT_NEAR(At(root, "bean").x, 4, 1e-3);
  // The scene gives neither the bean nor its points a depth, so the -5 is set by the jump itself.
  EXPECT_NEAR(At(root, "bean").z, -5, 1e-4);
  EXPECT_NEAR(Find(root, "bean")->transform().localScale().x, 0.5f, 1e-3);
  EXPECT_TRUE(Shown(root, "lid"));
}

TEST_F(EffectsTest, LiquidFramesRunThenShowTheirResultAndSwitchOff) {
  // The frames are null sprites, since only their timing is tested. `index` picks the list entry
  // counting from zero: "pour" plays the second, with four frames, and "pot" the sixth, with one.
  GameObject& root = Load(R"(
name: root
children:
  - {name: result, active: false}
  - {name: later, active: false}
  - name: pour
    SpriteRenderer: {}
    AnimLiqid_Jorv:
      spr: pour
      index: 1
      typeLiqid_Jorv: [{sprs: []}, {sprs: [~, ~, ~, ~]}]
      ObjShowDones: [result]
  - name: pot
    SpriteRenderer: {}
    AnimLiqid_Jorv:
      spr: pot
      index: 5
      typeLiqid_Jorv: [{sprs: []}, {sprs: []}, {sprs: []}, {sprs: []}, {sprs: []}, {sprs: [~]}]
      ObjShowDones1: [later]
  - {name: once, SpriteRenderer: {}, FrameByFrame_Jorv: {spr: once, typeLiqid_Jorv: [~, ~, ~], isNLoop: true}}
)",
                          false);
  Steps(1);
  Seconds(0.7f);
  EXPECT_FALSE(Shown(root, "result")) << "4 frames and one more wait: 0.75 s";
  EXPECT_TRUE(Shown(root, "once"));
  // Now at 0.8 s, just past the five waits of 0.15 s.
  Seconds(0.1f);
  EXPECT_TRUE(Shown(root, "result"));
  EXPECT_FALSE(Shown(root, "pour"));
  // Now at 1.1 s, just past 3 * 0.35 = 1.05 s, while the second stage of "pot" is still waiting.
  Seconds(0.3f);
  EXPECT_FALSE(Shown(root, "once")) << "three frames of 0.35 s";
  EXPECT_FALSE(Shown(root, "later"));
  Seconds(2);
  EXPECT_TRUE(Shown(root, "later")) << "the fifth animation has a second stage 2 s on";
}

TEST_F(EffectsTest, AWrongApproachWarnsOncePerDragAndTheLineWaitsForItsStep) {
  GameObject& root = Load(R"(
name: root
StepManager: {itemSteps: [a, b], isActiveEmoji: true}
children:
  - {name: a, ItemStep: {}}
  - {name: b, ItemStep: {}}
  - {name: pan, at: [0, 3]}
  - name: egg
    at: [0, -4]
    BoxCollider2D: {size: [1, 1]}
    ItemDrag_Jorv: {}
    Error_warning_Jorv: {itemStep: b, target: pan, radius: 1}
  - {name: thread, at: [0, 5], active: false}
  - {name: needle, at: [0, -6], Fur_line_Jorv: {Fur_line: thread, target: needle, pointOn: 0, index: 1}}
)");
  auto* face = Make("face")->AddComponent<EmojiControl>();
  Steps(1);
  // The egg's warning belongs to step b, and the steps begin at a, so bringing it to the pan now
  // is a wrong approach.
  Press({0, -4});
  MoveTo({0, 3}, 2);
  EXPECT_TRUE(face->IsAngry);
  // Cleared by hand so that a second warning would be visible. The egg then leaves the pan's
  // radius of 1 and comes back without being let go.
  face->IsAngry = false;
  MoveTo({0, 0}, 2);
  MoveTo({0, 3}, 2);
  EXPECT_FALSE(face->IsAngry) << "once per drag";
  Release({0, 3});
  // The egg must be home again, or the next press at its starting point would miss it.
  Seconds(0.3f);  // back home
  Press({0, -4});
  MoveTo({0, 3.2f}, 2);
  EXPECT_TRUE(face->IsAngry) << "a new drag warns again";
  Release({0, 3.2f});

  // The needle is above its `pointOn` height of 0, but its line belongs to step index 1, so the
  // thread stays hidden.
  Find(root, "needle")->transform().SetPosition({1, 1, 0});
  Steps(2);
  EXPECT_FALSE(Shown(root, "thread")) << "high enough, but in another step";
  // The index is static and is set directly, which moves on to the second step without finishing
  // the first.
  StepManager::index = 1;
  Steps(1);
  EXPECT_TRUE(Shown(root, "thread"));
  // The needle goes below the height that showed the thread; the thread stays on and takes over
  // only the new x.
  Find(root, "needle")->transform().SetPosition({2, -3, 0});
  Steps(1);
  EXPECT_NEAR(At(root, "thread").x, 2, 1e-4) << "it follows sideways";
  EXPECT_NEAR(At(root, "thread").y, 5, 1e-4) << "at its own height";
}

TEST_F(EffectsTest, IsometricMapIsSymmetricWithOddRowsHalfAColumnOff) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: floor}
  - {name: single, GenerateMapIsomatric: {Row: 1, Col: 1, trfParent: floor}}
  - {name: field, GenerateMapIsomatric: {Row: 2, Col: 2}}
)");
  ASSERT_TRUE(Call(root, "single", "GenerateMap"));
  Transform& floor = Find(root, "floor")->transform();
  ASSERT_EQ(floor.childCount(), 1);
  EXPECT_EQ(floor.GetChild(0)->gameObject().name(), "0-0");
  EXPECT_TRUE(floor.GetChild(0)->gameObject().CompareTag("MapIsomatric"));

  ASSERT_TRUE(Call(root, "field", "GenerateMap"));
  int row0 = 0, rowUp = 0, rowDown = 0;
  // "field" has no parent set, so its tiles are scene roots. The tile of "single" hangs under the
  // floor and is not counted, and the tag skips the other root objects.
  for (Transform* t : engine().activeScene().roots()) {
    GameObject* o = &t->gameObject();
    if (!o->CompareTag("MapIsomatric")) continue;
    Vec3 p = o->transform().position();
    EXPECT_FLOAT_EQ(p.z, p.y) << "depth equals height";
    // Row 0 lies exactly on y 0, so an exact comparison is enough. Its column 1 appears on both
    // sides of the centre under the same name.
    if (p.y == 0) {
      ++row0;
      EXPECT_EQ(o->name(), p.x == 0 ? "0-0" : "0-1");
    } else {
      (p.y > 0 ? rowUp : rowDown)++;
      // Columns are 0.33 apart and odd rows shift by half of that: 0.165, then 0.165 + 0.33 =
      // 0.495. The absolute value folds the mirrored tiles together.
      const float ax = std::abs(p.x);
      EXPECT_TRUE(std::abs(ax - 0.165f) < 1e-5 || std::abs(ax - 0.495f) < 1e-5) << p.x;
      EXPECT_EQ(o->name().substr(0, 2), "1-");
    }
  }
  // The centre tile counts once and column 1 twice, making 3. Row 1 has no tile on the axis, so
  // its two columns give 4 above and 4 below.
  EXPECT_EQ(row0, 3);
  EXPECT_EQ(rowUp, 4);
  EXPECT_EQ(rowDown, 4);
}

}  // namespace
}  // namespace oj::test

// The pizza level: the oven waits for every topping, the pizza bakes only raw and comes back
// only to the table, and the knife cuts only aimed (or untouched) and costs a wrong move off aim.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// Lays out a miniature kitchen as YAML and checks the oven, the pizza and the knife in it against
// simulated time. Each test loads a fresh copy through LoadKitchen, sets things going with pointer
// gestures or with methods called by name, lets some seconds pass, and then reads positions,
// enabled flags and colours. An object's path doubles as a check on its parent: the pizza answers
// to grill/pizza while it rides in the oven and to phase/pizza otherwise.
constexpr const char* kKitchen = R"(
name: kitchen
children:
  - name: oven
    at: [0, 14]
    Level21_Phase2_Griller: {touchs: [a, b], trfGriller: oven/box}
    children: [{name: box}]
  - {name: a, BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: b, at: [3, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: stray, at: [-3, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - name: phase
    children:
      - name: pizza
        at: [0.27, -3.83]
        BoxCollider2D: {size: [3.4, 3.4]}
        TouchSpriteRenderer: {}
        Level21_Phase2_Pizza: {touch: ., trfGriller: grill, trfPhase2: phase, trfNonDone: phase/pizza/raw,
                               trfDone: phase/pizza/baked, anim: bake}
        children: [{name: raw}, {name: baked, active: false}, {name: center}]
  - {name: grill, at: [0, 3.48]}
  - {name: bake, SpriteRenderer: {}, Animator: {controller: cut-animator, enabled: false}}
  - name: knife
    at: [4, -8]
    BoxCollider2D: {size: [1, 2.6]}
    TouchSpriteRenderer: {enabled: false}
    Level21_KnifeCutPizza:
      touch: .
      posSlices: [[-3.13, -3.83, 0], [1.97, -6.77, 0]]
      trfCuts: [cut1, cut2]
      sprLine: knife/guide
      trfKnife: knife/blade
      trfCenterPizza: phase/pizza/center
      trfPizza: phase/pizza
      animSlice: sliced
    children: [{name: blade}, {name: guide, SpriteRenderer: {}}]
  - {name: cut1, SpriteRenderer: {}, Animator: {controller: cut-animator, enabled: false}}
  - {name: cut2, SpriteRenderer: {}, Animator: {controller: cut-animator, enabled: false}}
  - name: sliced
    Animator: {controller: slice-animator}
    ItemGame: {}
    children: [{name: s1, SpriteRenderer: {}}, {name: s2, SpriteRenderer: {}}, {name: s3, SpriteRenderer: {}},
               {name: s4, SpriteRenderer: {}}, {name: s5, SpriteRenderer: {}}, {name: s6, SpriteRenderer: {}}]
)";

class Level021 : public test::KitTest {
 protected:
  GameObject& LoadKitchen() {
    const std::filesystem::path folder = std::filesystem::path(OJ_SOURCE_DIR) / "game/levels/level021";
    GameObject& root = LoadObject(engine().activeScene(), ParseYaml(kKitchen, "kitchen.yaml"), folder);
    Steps(1);
    return root;
  }
  // Runs the method on those components of the object that have it and passes over the others, so
  // a name that none of them has does nothing. The path must lead to an existing object.
  static void Call(GameObject& root, const std::string& path, const std::string& method, const CallArg& arg = {}) {
    for (auto& c : root.Find(path)->components())
      if (c->Meta().FindMethod(method)) CallByName(*c, method, arg);
  }
  // White means no verdict yet, red a release off aim, green an accepted cut.
  Color Guide(GameObject& root) { return Get<SpriteRenderer>(root, "knife/guide")->color; }
  bool Live(GameObject& root, const std::string& path) { return Get<TouchSpriteRenderer>(root, path)->enabled(); }
  // Serves the oven's bake as well as the two cuts, since kKitchen starts all three animators
  // disabled: enabled means that something has started it.
  bool Cutting(GameObject& root, const std::string& path) { return Get<Animator>(root, path)->enabled(); }

  // kTable repeats the pizza's place in kKitchen, so the two must change together. kOven is where
  // the pizza rests in the oven, 1.91 above the grill object at y 3.48.
  static constexpr Vec2 kTable{0.27f, -3.83f}, kOven{0.27f, 5.39f};
};

TEST_F(Level021, TheOvenComesDownOnlyAfterEveryTopping) {
  GameObject& root = LoadKitchen();
  Call(root, "oven", "CallStart", static_cast<Handled*>(Get<TouchSpriteRenderer>(root, "a")));
  // Neither a touch outside the touchs list nor a second report of the same topping may count. A
  // plain count of calls would stand at 3 after the next line, with only 2 toppings needed.
  Call(root, "oven", "CallStart", static_cast<Handled*>(Get<TouchSpriteRenderer>(root, "stray")));
  Call(root, "oven", "CallStart", static_cast<Handled*>(Get<TouchSpriteRenderer>(root, "a")));
  // Longer than the whole run checked below, 2.4 + 1.2 = 3.6 s, so an oven set off too early would
  // have moved by now.
  Seconds(4);
  EXPECT_NEAR(At(root, "oven").y, 14, 1e-3f) << "one topping is still missing";
  Call(root, "oven", "CallStart", static_cast<Handled*>(Get<TouchSpriteRenderer>(root, "b")));
  Seconds(2.4f);
  EXPECT_NEAR(At(root, "oven").y, 14, 1e-3f) << "it waits 2.5 s first";
  Seconds(1.2f);
  EXPECT_NEAR(At(root, "oven").y, 7.88f, 1e-3f);
  EXPECT_NEAR(At(root, "oven/box").y, 7.88f - 4.4f, 1e-3f);
}

TEST_F(Level021, ThePizzaBakesRawAndComesBackOnlyToTheTable) {
  GameObject& root = LoadKitchen();
  Drag(kTable, {1.5f, -1.5f});
  Seconds(0.4f);
  EXPECT_NEAR(At(root, "phase/pizza").y, kTable.y, 1e-3f) << "raw, only the oven takes it";

  Drag(kTable, kOven);
  Seconds(0.6f);
  ASSERT_TRUE(root.Find("grill/pizza")) << "it rides in the oven";
  EXPECT_TRUE(Cutting(root, "bake")) << "baking";
  EXPECT_TRUE(Live(root, "grill/pizza"));
  EXPECT_FALSE(Get<BoxCollider2D>(root, "grill/pizza")->enabled()) << "no touch while it bakes";

  // Ends the baking by hand. The looks swap at once, but the pizza is still a child of grill at
  // this moment, hence the old path in the next two checks.
  Call(root, "grill/pizza", "OnReset");
  EXPECT_TRUE(Shown(root, "grill/pizza/baked"));
  EXPECT_FALSE(Shown(root, "grill/pizza/raw"));
  Seconds(0.6f);
  ASSERT_TRUE(root.Find("phase/pizza")) << "back in the kitchen";
  EXPECT_TRUE(Get<BoxCollider2D>(root, "phase/pizza")->enabled());

  Drag(kOven, {1.0f, 6.0f});
  Seconds(0.4f);
  EXPECT_NEAR(At(root, "phase/pizza").y, kOven.y, 1e-2f) << "baked, the oven no longer takes it";
  EXPECT_TRUE(Live(root, "phase/pizza"));
  // Lets go 0.73 to the right of the table's spot and 0.83 above it, which is near enough: the
  // pizza is taken and settles on kTable.
  Drag(kOven, {1.0f, -3.0f});
  Seconds(0.4f);
  EXPECT_FALSE(Live(root, "phase/pizza"));
  EXPECT_NEAR(At(root, "phase/pizza").y, kTable.y, 1e-3f);
}

TEST_F(Level021, TheKnifeCutsWhenAimedOrUntouchedAndNotOffAim) {
  GameObject& root = LoadKitchen();
  Call(root, "knife", "CallStart");
  Seconds(1.1f);
  ASSERT_TRUE(Live(root, "knife"));
  EXPECT_EQ(Guide(root), Color::White());
  const Vec2 first{-3.13f, -3.83f};

  Drag(first, {-3.13f, 2.0f});  // straight up, far off the pizza
  EXPECT_EQ(Guide(root), (Color{1, 0, 0, 1}));
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_TRUE(Live(root, "knife")) << "another try";
  EXPECT_FALSE(Cutting(root, "cut1"));

  // From the first place the middle lies 3.4 straight to the right, so a rise of 0.15 is atan(0.15
  // / 3.4), about 2.5 degrees.
  Drag(first, {kTable.x, kTable.y + 0.15f});  // within 3 degrees of the middle
  EXPECT_EQ(Guide(root), (Color{0, 1, 0, 1}));
  EXPECT_FALSE(Live(root, "knife"));
  EXPECT_TRUE(Cutting(root, "cut1"));
  EXPECT_EQ(wrongMoves, 1);
  Seconds(2.1f);  // the cut, then the way to the second place
  ASSERT_TRUE(Live(root, "knife"));
  EXPECT_NEAR(At(root, "knife").x, 1.97f, 1e-3f);
  EXPECT_EQ(Guide(root), Color::White());

  Tap({1.97f, -6.77f});  // let go unturned: the cut goes where the knife points
  EXPECT_TRUE(Cutting(root, "cut2"));
  Seconds(1.1f);
  EXPECT_FALSE(Shown(root, "phase/pizza"));
  EXPECT_NEAR(At(root, "knife").x, 100, 1e-3f);
  Seconds(0.1f);
  EXPECT_EQ(Get<Animator>(root, "sliced")->GetCurrentClipName(), "slice-spread");
}

}  // namespace
}  // namespace oj

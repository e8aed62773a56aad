// The popcorn level's scripts: kernels thrown per share of the cob scrubbed, the machine that
// waits for the corn and the switch, the bowl's two halves emptying, the lever's lock and the
// three popping streams that end their phase once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/drop/multi_position_control.h"
#include "game/kit/item/item_game.h"
#include "game/kit/phase/phase_handler.h"
#include "game/levels/common/level25_corn.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// Each test writes a small scene as YAML, wires the level's scripts together by object names and
// runs them without the whole level. Steps that would otherwise need a drag or a finished
// animation are called by name, and then time is advanced to suit the intervals and durations
// given in the YAML. Results are read from alpha, active and enabled flags, positions and counts
// of spawned objects. A changed duration in the text therefore needs a matching change in the wait
// that follows it.
class Level027 : public test::KitTest {
 protected:
  // Gives the loader the level's own folder along with the text, and runs a step so that the scene
  // has had its first frame when a test gets it.
  GameObject& LoadText(const char* yaml) {
    const std::filesystem::path folder = std::filesystem::path(OJ_SOURCE_DIR) / "game/levels/level027";
    GameObject& root = LoadObject(engine().activeScene(), ParseYaml(yaml, "popcorn.yaml"), folder);
    Steps(1);
    return root;
  }
  // Goes through all the object's components and runs the method on those that have it, so the
  // caller need not name the component's type.
  static void Call(GameObject& root, const std::string& path, const std::string& method) {
    for (auto& c : root.Find(path)->components())
      if (c->Meta().FindMethod(method)) CallByName(*c, method);
  }
  // Counts direct children only, switched off or not; each comparison adds 1 or 0.
  static int Kernels(GameObject& root, const std::string& path, const std::string& name) {
    int n = 0;
    for (Transform* c : root.Find(path)->transform().children()) n += c->gameObject().name() == name;
    return n;
  }
};

TEST_F(Level027, EachShareOfTheCobThrowsAKernelUntilTheLandingsRunOut) {
  GameObject& root = LoadText(R"(
name: cob
children:
  - name: phase
    BoxCollider2D: {}
    TouchSpriteRenderer: {}
    ScratchProgress: {}
    MultiPositionControl: {localPositions: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0], [4, 0, 0], [5, 0, 0], [6, 0, 0],
                           [7, 0, 0], [8, 0, 0], [9, 0, 0], [10, 0, 0], [11, 0, 0], [12, 0, 0], [13, 0, 0], [14, 0, 0],
                           [15, 0, 0], [16, 0, 0], [17, 0, 0], [18, 0, 0], [19, 0, 0], [20, 0, 0], [21, 0, 0],
                           [22, 0, 0], [23, 0, 0], [24, 0, 0], [25, 0, 0]]}
    Level27_Phase1: {eraseProgress: ., touch: ., multiPosition: .}
)");
  auto* progress = Get<ScratchProgress>(root, "phase");
  auto* phase = Get<ItemGame>(root, "phase");
  Count(phase);
  // 0.5 x 48 = 24 kernels, all there at once, without a step in between.
  progress->onProgress.Invoke(0.5f);
  EXPECT_EQ(Kernels(root, "phase", "Corn"), 24) << "one for every 1/48";
  // 0.7 x 48 gives 33 whole shares, but localPositions holds 26 points, 0 to 25, and each kernel
  // uses one up.
  progress->onProgress.Invoke(0.7f);
  EXPECT_EQ(Kernels(root, "phase", "Corn"), 26) << "the landing points are used up";
  EXPECT_FALSE(Reported(phase));
  progress->onProgress.Invoke(0.99f);
  EXPECT_TRUE(Reported(phase));
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "phase")->enabled());
}

TEST_F(Level027, TheMachineWaitsForTheCornThenTheSwitchAndSpreadsItsPieces) {
  GameObject& root = LoadText(R"(
name: works
children:
  - {name: opening, at: [0, 5]}
  - name: corn
    at: [0, -5]
    BoxCollider2D: {}
    TouchSpriteRenderer: {}
    Level25_Corn: {touch: ., trfDrop: opening}
  - name: machine
    Level27_Machine: {touchMachineOn: switch, touchCangat: lever, corn: corn, renderMachineOn: light, anim: work,
                      trfCorns: [p1, p2], trfCenter: outlet}
  - {name: switch, at: [-3, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: lever, at: [3, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: light, SpriteRenderer: {color: "#ffffff00"}}
  - {name: work, SpriteRenderer: {}, Animator: {controller: machine-animator, enabled: false}}
  - {name: outlet, at: [0, 2]}
  - {name: p1, at: [-2, -2], SpriteRenderer: {enabled: false}}
  - {name: p2, at: [2, -2], SpriteRenderer: {enabled: false}}
)");
  Tap({-3, 0});
  Tap({3, 0});
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "switch")->enabled()) << "no corn yet";
  // Skips the corn's own drag and its time in the machine, so that only the order corn, switch,
  // lever is at stake.
  Get<Level25_Corn>(root, "corn")->OnDone();
  Tap({3, 0});
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "lever")->enabled()) << "the switch is still off";
  Tap({-3, 0});
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "switch")->enabled());
  Tap({3, 0});
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "lever")->enabled());
  EXPECT_TRUE(Get<Animator>(root, "work")->enabled());

  Call(root, "machine", "OnDone");
  Seconds(1.05f);  // the machine has risen: both pieces wait at the outlet
  EXPECT_NEAR(At(root, "p2").y, 2, 1e-3f);
  EXPECT_TRUE(Get<SpriteRenderer>(root, "p1")->enabled());
  // Falls into the gap of 0.125 s between the two starts; a longer wait would let the second piece
  // go too.
  Seconds(0.06f);
  EXPECT_LT(At(root, "p1").y, 2.0f) << "the first is on its way";
  EXPECT_NEAR(At(root, "p2").y, 2, 1e-3f) << "the second leaves 0.125 s later";
  // The places of p1 and p2 in the YAML are their landing spots: p2 goes from the outlet at (0, 2)
  // back to (2, -2).
  Seconds(0.5f);
  EXPECT_NEAR(At(root, "p2").x, 2, 1e-3f);
  EXPECT_NEAR(At(root, "p2").y, -2, 1e-3f);
}

TEST_F(Level027, TheBowlHidesItsHalvesByItsCount) {
  struct Case {
    int count;
    bool firstHidden, secondHidden;
  };
  for (Case c : {Case{5, true, true}, Case{1, true, false}}) {
    std::string yaml = R"(
name: table
children:
  - name: bowl
    Level27_Phase2_Bowl: {sprCoinInBowl: empty, transSpawn: bowl, corn_1: one, corn_2: two,
                          transCornKernels: [kernel], moveDuration: 0.1, spawnInterval: 0.1, loopCount: COUNT}
  - {name: empty, SpriteRenderer: {color: "#ffffff00"}}
  - {name: one}
  - {name: two}
  - {name: kernel, active: false, SpriteRenderer: {}}
)";
    // The 5 is the length of COUNT and has nothing to do with the first case's count.
    yaml.replace(yaml.find("COUNT"), 5, std::to_string(c.count));
    GameObject& root = LoadText(yaml.c_str());
    Call(root, "bowl", "OnDropCornEnd");
    // One spawn every 0.1 s, plus 0.4 s to cover the last flight of 0.1 s and what follows it: 0.9
    // s for five kernels, 0.5 s for one.
    Seconds(0.1f * static_cast<float>(c.count) + 0.4f);
    EXPECT_EQ(!Shown(root, "one"), c.firstHidden) << c.count;
    EXPECT_EQ(!Shown(root, "two"), c.secondHidden) << c.count;
    EXPECT_NEAR(Get<SpriteRenderer>(root, "empty")->color.a, 1, 1e-3f) << "the bowl shows empty";
    // The next case loads into the same scene, so this one is put out of action first.
    root.SetActive(false);
  }
}

TEST_F(Level027, TheLeverWaitsForItsRequirementAndThePoppingEndsItsPhaseOnce) {
  GameObject& root = LoadText(R"(
name: popping
children:
  - {name: need, BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: done, at: [3, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - name: lever
    at: [-3, 0]
    BoxCollider2D: {}
    TouchSpriteRenderer: {}
    TouchItem2: {touch: ., enabled: false}
    Level27_Phase_2_CanGat: {phase2_switch: switch, touchItem2: lever, touchRequirement: need}
  - name: switch
    Level27_Phase2_Switch: {cornInMachine: inside, transCornResult: burst, phase2PopCorn: pop}
  - {name: inside, SpriteRenderer: {color: "#ffffff00"}}
  - {name: burst, active: false}
  - name: pop
    Level27_Phase2_PopCorn: {touchDone: done, transSpawnCorn: pop, transCornNormals: [piece],
                             transCornNormalCheeses: [piece], transCornNormalCaramels: [piece],
                             transEndNormal: cup1, transEndCheese: cup2, transEndCaramel: cup3,
                             moveDuration: 0.2, spawnInterval: 0.1, loopCount: 3}
  - {name: piece, active: false, SpriteRenderer: {}}
  - {name: cup1, active: false}
  - {name: cup2, active: false}
  - {name: cup3, active: false}
)");
  int doneSignals = 0;
  // The signal passes along the touch it is about, and the filter leaves only those of done in the
  // count.
  PhaseHandler::CheckTouchDisable.Connect(level, [&](TouchSpriteRenderer* t) {
    if (t == Get<TouchSpriteRenderer>(root, "done")) ++doneSignals;
  });
  auto* lever = Get<ItemGame>(root, "lever");
  Get<TouchSpriteRenderer>(root, "done")->ActiveFalse();
  // Takes back the signal just raised by hand, so that the 1 expected at the end is the popping's
  // own.
  --doneSignals;  // a stray source: the lever is still off
  EXPECT_FALSE(lever->enabled());
  Get<TouchSpriteRenderer>(root, "need")->ActiveFalse();
  EXPECT_TRUE(lever->enabled());
  // On again, so that the end of the popping has something to switch off.
  Get<TouchSpriteRenderer>(root, "done")->ActiveTrue();

  Call(root, "lever", "OnStartCorn");
  Seconds(0.5f);
  EXPECT_TRUE(Shown(root, "burst"));
  Seconds(4.5f);
  EXPECT_TRUE(Shown(root, "cup1") && Shown(root, "cup2") && Shown(root, "cup3")) << "three streams at once";
  Seconds(1.0f);
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "done")->enabled());
  // The three streams share this one touch; if each reported its own end, the count could rise
  // above 1.
  EXPECT_EQ(doneSignals, 1);
  EXPECT_FALSE(Shown(root, "burst"));
}

TEST_F(Level027, TheCobShowersItsKernelsAndTheSecondBowlEndsThePhase) {
  GameObject& root = LoadText(R"(
name: bowls
children:
  - name: cob
    Level27_Cob: {touchDone: done, sprCornInBowl_1: bowl1, sprCornInBowl_2: bowl2, animSeparate: burst,
                  transCornKernels: [kernel], transSpawn: cob, rangeX: [-1, 1], rangeY: [-3, -2], parabolHeight: 1,
                  moveDuration: 0.2, loopCount: 3, spawnInterval: 0.1}
  - {name: done, BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: bowl1, SpriteRenderer: {color: "#ffffff00"}}
  - {name: bowl2, SpriteRenderer: {color: "#ffffff00"}}
  - {name: burst, SpriteRenderer: {}, Animator: {controller: machine-animator, enabled: false}}
  - {name: kernel, active: false, SpriteRenderer: {}}
)");
  Call(root, "cob", "OnSeparatecorn");
  EXPECT_TRUE(Get<Animator>(root, "burst")->enabled());
  // Three spawns 0.1 s apart and a flight of 0.2 s take at most 0.5 s.
  Seconds(0.6f);
  int landed = 0;
  for (Transform* c : root.transform().children()) {
    // The flown kernels lie beside their template under the same name, so the template is told
    // apart by its address.
    if (c->gameObject().name() != "kernel" || c == &root.Find("kernel")->transform()) continue;
    EXPECT_FALSE(c->gameObject().activeSelf()) << "put down and switched off";
    // The limits are the cob's rangeY, [-3, -2], so a kernel caught still in flight could fail
    // here.
    EXPECT_GE(c->position().y, -3.0f);
    EXPECT_LE(c->position().y, -2.0f);
    ++landed;
  }
  EXPECT_EQ(landed, 3);
  Call(root, "cob", "EnableCorn1");
  Call(root, "cob", "EnableCorn2");
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "done")->enabled()) << "after the bowl has filled";
  Seconds(0.25f);
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "done")->enabled());
  EXPECT_NEAR(Get<SpriteRenderer>(root, "bowl1")->color.a, 1, 1e-3f);
}

TEST_F(Level027, AHoppingKernelComesBackToWhereItRests) {
  GameObject& root = LoadText(R"(
name: machine
children:
  - {name: kernel, at: [1, 2], Level27_ChaoticMovement: {loopCount: 2, RangeExplosionForce: [6, 8]}}
)");
  float lowest = 2;
  bool moved = false;
  // 240 steps are 4 s at 60 steps a second. Looking after each one catches the lowest point, which
  // a single check at the end would miss.
  for (int i = 0; i < 240; ++i) {
    Steps(1);
    Vec3 p = At(root, "kernel");
    lowest = std::min(lowest, p.y);
    moved = moved || std::abs(p.x - 1) > 0.05f;
  }
  // Without this a kernel that never hopped would pass the return check too.
  EXPECT_TRUE(moved);
  EXPECT_GE(lowest, 1.0f - 0.5f) << "it falls no further than a step below its floor";
  EXPECT_NEAR(At(root, "kernel").x, 1, 1e-4f);
  EXPECT_NEAR(At(root, "kernel").y, 2, 1e-4f);
}

}  // namespace
}  // namespace oj

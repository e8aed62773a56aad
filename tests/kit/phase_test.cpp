#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/item_game.h"
#include "game/kit/phase/level_multi_phases_controller.h"
#include "game/kit/phase/phase_handler.h"
#include "game/shell/level_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

class PhaseTest : public test::KitTest {
 protected:
  // Three phases 10 units apart, one touch each; the second phase shares its touch with the
  // third, as scenes sometimes do by mistake.
  GameObject& ThreePhases() {
    return Load(R"(
name: t
children:
  - name: container
    children:
      - {name: p0, ItemGame: {}, PhaseHandler: {levelMultiPhases: controller, touchSprites: [container/p0/t]},
         children: [{name: t, BoxCollider2D: {}, TouchSpriteRenderer: {}}]}
      - {name: p1, at: [-10, 0], ItemGame: {}, PhaseHandler: {levelMultiPhases: controller, touchSprites: [container/p1/t]},
         children: [{name: t, BoxCollider2D: {}, TouchSpriteRenderer: {}}]}
      - {name: p2, at: [-20, 0], ItemGame: {}, PhaseHandler: {levelMultiPhases: controller, touchSprites: [container/p1/t]}}
  - name: controller
    LevelMultiPhasesController:
      transPhaseContainer: container
      distanceBetweenPhases: 10
      timeTransitionPhases: 1
      transPhases: [container/p0, container/p1, container/p2]
)");
  }
  TouchSpriteRenderer* Touch(GameObject& root, const char* path) { return Get<TouchSpriteRenderer>(root, path); }
  LevelMultiPhasesController* Controller(GameObject& root) {
    return Get<LevelMultiPhasesController>(root, "controller");
  }
};

TEST_F(PhaseTest, ConsumingAPhasesLastTouchSlidesOnlyAfterThePause) {
  GameObject& root = ThreePhases();
  Touch(root, "container/p0/t")->ActiveFalse();
  EXPECT_EQ(Controller(root)->PhaseCount(), 1);
  Steps(50);  // under a second: nothing has moved yet
  EXPECT_NEAR(root.Find("container")->transform().localPosition().x, 0, 1e-5);
  Steps(40);
  EXPECT_NEAR(root.Find("container")->transform().localPosition().x, 10, 1e-3);
}

// A phase finished while play is frozen (a tool consumed by a timed step under the pause, or
// after the time ran out) counts when play goes on, whatever froze it.
TEST_F(PhaseTest, APhaseFinishedUnderAFreezeCountsWhenPlayGoesOn) {
  GameObject& root = ThreePhases();
  auto* manager = Make("levels")->AddComponent<LevelManager>();
  auto* first = Get<ItemGame>(root, "container/p0");
  Count(first);
  const char* freezes[] = {"a popup", "a loss"};
  for (const char* freeze : freezes) {
    SCOPED_TRACE(freeze);
    const bool loss = std::string(freeze) == "a loss";
    const int before = Controller(root)->PhaseCount();
    if (loss) {
      gameControl->isGamePlay = false;
    } else {
      manager->PendingGame = true;
    }
    Touch(root, before == 0 ? "container/p0/t" : "container/p1/t")->ActiveFalse();
    Steps(120);
    EXPECT_EQ(Controller(root)->PhaseCount(), before) << "held, not counted under the freeze";
    EXPECT_NEAR(root.Find("container")->transform().localPosition().x, 10.0f * before, 1e-3) << "nothing slid";
    gameControl->isGamePlay = true;
    manager->PendingGame = false;
    Steps(1);
    EXPECT_GT(Controller(root)->PhaseCount(), before) << "counted once play went on";
    Steps(90);
  }
  EXPECT_NEAR(root.Find("container")->transform().localPosition().x, 10, 1e-3);
  EXPECT_TRUE(Reported(first)) << "the first phase's own item reported after its slide";
}

// A touch shared by two active phases counts for both, which can push the count past the last
// root; such counts start no transition and index nothing.
TEST_F(PhaseTest, CountsBeyondTheLastRootAreIgnored) {
  GameObject& root = ThreePhases();
  Touch(root, "container/p0/t")->ActiveFalse();
  Steps(90);
  Touch(root, "container/p1/t")->ActiveFalse();  // counts for p1 and p2: 3, the last
  EXPECT_EQ(Controller(root)->PhaseCount(), 3);
  Touch(root, "container/p1/t")->ActiveTrue();
  Touch(root, "container/p1/t")->ActiveFalse();  // counted twice more: 5
  EXPECT_EQ(Controller(root)->PhaseCount(), 5);
  Steps(90);  // the waits of counts 2 and beyond end without reaching past the roots
  EXPECT_NEAR(root.Find("container")->transform().localPosition().x, 10, 1e-3);
}

TEST_F(PhaseTest, OnlyConsumingCountsNotHiding) {
  GameObject& root = ThreePhases();
  root.Find("container/p0/t")->SetActive(false);  // raises the signal but the touch stays enabled
  EXPECT_EQ(Controller(root)->PhaseCount(), 0);
  EXPECT_TRUE(Touch(root, "container/p0/t")->enabled());
}

TEST_F(PhaseTest, ActiveFalseSignalsOnceAndWorksBeforeStart) {
  std::vector<TouchSpriteRenderer*> heard;
  GameObject* listener = Make("listener");
  auto id = PhaseHandler::CheckTouchDisable.Connect(listener, [&](TouchSpriteRenderer* t) { heard.push_back(t); });
  GameObject* o = Make("touch");
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {0.4f, 2.5f};
  auto* touch = o->AddComponent<TouchSpriteRenderer>();
  touch->ActiveFalse();  // before its start step
  EXPECT_FALSE(box->enabled());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], touch);
  touch->ActiveFalse();
  EXPECT_EQ(heard.size(), 1u);
  touch->ActiveTrue();
  Steps(1);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(touch->size(), Vec2(1.0f, 2.5f));  // small sides are raised for easy pressing
  PhaseHandler::CheckTouchDisable.Disconnect(id);
}

// A burst of wrong moves plays the reaction once; it opens again 2 s of real time later, and the
// two reactions lock apart. A face without an animator does nothing else.
TEST_F(PhaseTest, ReactionsLockForTwoSeconds) {
  auto* face = Make("face")->AddComponent<EmojiControl>();
  ASSERT_EQ(EmojiControl::Instance, face);
  face->OnAngry();
  EXPECT_TRUE(face->IsAngry);
  face->OnLove();
  EXPECT_TRUE(face->IsLove);
  Steps(60);
  face->OnAngry();
  EXPECT_TRUE(face->IsAngry);
  Steps(66);  // 2.1 s after the first
  EXPECT_FALSE(face->IsAngry);
  EXPECT_FALSE(face->IsLove);
  engine().Destroy(&face->gameObject());
  Steps(1);
  EXPECT_EQ(EmojiControl::Instance, nullptr);
}

}  // namespace
}  // namespace oj

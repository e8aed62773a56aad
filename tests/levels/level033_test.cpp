// The sleepy bear: tasks finished while it is busy still count, it sulks only when idle, and the
// last task finished during an earlier task's happy turn still puts it to sleep and counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/kit/anim/spine_anim.h"
#include "game/kit/item/item_game.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

constexpr const char* kBedroom = R"(
name: bedroom
children:
  - {name: a, BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: b, at: [2, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - {name: stray, at: [-2, 0], BoxCollider2D: {}, TouchSpriteRenderer: {}}
  - name: bear
    SkeletonAnimation: {skeletonData: sleepy-bear, startingAnimation: Idle, startingLoop: true}
    SpineAnim: {bone: .}
    Level33_Bear: {anim: ., animIdle: Idle, animHappy: Happy, animSad: Sad, animWin: Sleep, touchWin: [a, b]}
)";

class Level033 : public test::KitTest {
 protected:
  GameObject& LoadBedroom() {
    const std::filesystem::path folder = std::filesystem::path(OJ_SOURCE_DIR) / "game/levels/level033";
    GameObject& root = LoadObject(engine().activeScene(), ParseYaml(kBedroom, "bedroom.yaml"), folder);
    Steps(1);
    bear = Get<ItemGame>(root, "bear");
    anim = Get<SpineAnim>(root, "bear");
    Count(bear);
    return root;
  }
  void Win(GameObject& root, const std::string& task) {
    Handled* touch = Get<TouchSpriteRenderer>(root, task);
    CallByName(*bear, "OnWin", touch);
  }
  void Sad() { CallByName(*bear, "OnSad"); }

  ItemGame* bear = nullptr;
  SpineAnim* anim = nullptr;
};

TEST_F(Level033, TheLastTaskDuringAHappyTurnStillPutsTheBearToSleep) {
  GameObject& root = LoadBedroom();
  Win(root, "a");
  EXPECT_EQ(anim->currentAnimation, "Happy");
  Seconds(0.5f);
  Win(root, "b");  // the happy turn is still running: it is not started again
  EXPECT_FALSE(Reported(bear));
  Seconds(0.8f);  // that turn ends
  EXPECT_EQ(anim->currentAnimation, "Sleep");
  EXPECT_FALSE(Reported(bear)) << "2 s after the happy turn";
  Seconds(1.7f);
  EXPECT_FALSE(Reported(bear));
  Seconds(0.3f);
  EXPECT_TRUE(Reported(bear));
}

TEST_F(Level033, ASulkingBearStillCountsItsTasksAndSulksOnlyWhenIdle) {
  GameObject& root = LoadBedroom();
  Sad();
  EXPECT_EQ(anim->currentAnimation, "Sad");
  Win(root, "stray");  // not a task of the list: cheers (nothing here, it is busy) and changes nothing
  Win(root, "a");      // busy sulking: no happy turn, but the task is done
  EXPECT_EQ(anim->currentAnimation, "Sad");
  Seconds(1.3f);
  EXPECT_EQ(anim->currentAnimation, "Idle");
  Win(root, "b");  // the last task: happy, then asleep
  EXPECT_EQ(anim->currentAnimation, "Happy");
  Sad();  // busy: no sulk
  EXPECT_EQ(anim->currentAnimation, "Happy");
  Seconds(1.3f);
  EXPECT_EQ(anim->currentAnimation, "Sleep");
  Seconds(2.1f);
  EXPECT_TRUE(Reported(bear));
}

}  // namespace
}  // namespace oj

// The managers' single instance, the kept container, and the splash's timing.
#include "game/shell/level_manager.h"
#include "game/shell/popup_splash.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

// Steps the engine to check how shell components live and die: a second manager gives way to the
// first, a container outlives its scene only if it has children, and the splash reports done and
// hides on time. Destruction shows only after a step, so Ref handles are read after one.
class ShellComponentsTest : public EngineTest {};

TEST_F(ShellComponentsTest, ALaterManagerCopyRemovesItsObjectAndLeavesTheInstance) {
  auto* first = Make("managers")->AddComponent<LevelManager>();
  EXPECT_EQ(LevelManager::Instance.get(), first);
  GameObject* copyObject = Make("scene copy");
  Ref<GameObject> copy(copyObject);
  copyObject->AddComponent<LevelManager>();
  engine().Step();
  EXPECT_FALSE(copy) << "the copy's whole object is gone";
  EXPECT_EQ(LevelManager::Instance.get(), first);
  engine().Destroy(&first->gameObject());
  engine().Step();
  EXPECT_FALSE(LevelManager::Instance);
}

TEST_F(ShellComponentsTest, AKeptContainerNeedsChildren) {
  const TypeInfo* type = types::Find("DontDestroyObject");
  ASSERT_NE(type, nullptr);
  GameObject* empty = Make("empty");
  Ref<GameObject> emptyRef(empty);
  empty->AddComponent(*type);
  GameObject* box = Make("box");
  Make("child", &box->transform());
  // Added after the child, because a container without children is removed, as the empty one is.
  box->AddComponent(*type);
  engine().Step();
  EXPECT_FALSE(emptyRef);
  EXPECT_TRUE(box->scene().persistent());
  engine().ReplaceActiveScene("next");
  engine().Step();
  EXPECT_EQ(box->transform().childCount(), 1);
}

TEST_F(ShellComponentsTest, SplashTimings) {
  auto* splash = Make("splash")->AddComponent<Popup_Splash>();
  int done = 0;
  // Counts frames, at 60 a second, until the running total of callbacks reaches want. The total is
  // never reset, so each call asks for one more. A callback that never comes ends the wait at 1200
  // frames, or 20 s, which fails every range below.
  auto until = [&](int want) {
    int frames = 0;
    while (done < want && frames < 1200) {
      engine().Step();
      ++frames;
    }
    return frames / 60.0f;
  };
  splash->CallStart2(3, [&] { ++done; });
  EXPECT_NEAR(until(1), 3.0f, 0.05f);
  EXPECT_TRUE(splash->gameObject().activeSelf());
  Steps(65);
  EXPECT_FALSE(splash->gameObject().activeSelf()) << "hidden 1 s after done";

  // No app-open ad: the whole wait, then the last tenth of the bar.
  splash->CallStart(6, [&] { ++done; });
  EXPECT_NEAR(until(2), 6.6f, 0.1f);
  splash->CallStart(10, [&] { ++done; });
  EXPECT_EQ(splash->maxLoadingTime, 10);
  EXPECT_NEAR(until(3), 11.0f, 0.1f);
}

}  // namespace
}  // namespace oj::test

// The game as it ships: the first scene with the kernel, the managers and the screens, the first
// level, its win popup, and the next level behind the wipe.
#include "ads/ads_manager.h"
#include "engine/content/scenes.h"
#include "engine/core/prefs.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_win.h"
#include "kernel/kernel.h"
#include "platform/services/sdks.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class GameFlowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Prefs::ResetInMemory();
    platform::Sdks::Reset();
  }
  void TearDown() override {
    EngineTest::TearDown();
    platform::Sdks::Reset();
  }
  // A frame as the game runs it: the outside services' stand-ins answer before the step.
  void Frame() {
    platform::Sdks::Poll(kFixedStep);
    engine().Step();
  }
  template <class F>
  bool StepUntil(F&& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
};

TEST_F(GameFlowTest, FromTheFirstSceneToTheWinPopupAndTheNextLevel) {
  engine().system<Scenes>().LoadNow("Start");
  ASSERT_TRUE(
      StepUntil([] { return LevelManager::Instance && LevelManager::Instance->currentLevel && LevelControl::Instance; },
                60 * 60));
  EXPECT_EQ(engine().activeScene().name(), "Level1");
  // The player wins once the ad sources are up (before that the ads side logs their absence).
  ASSERT_TRUE(StepUntil(
      [] {
        auto* ads = Kernel::Resolve<AdsManager>();
        return ads && !ads->readyAdsInstances().empty();
      },
      60 * 30));
  LevelControl* level = LevelControl::Instance.get();
  for (auto& item : std::vector<Ref<CountedItem>>(level->itemGames)) level->DoneItemGame(item.get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Instance && DialogManager::Instance->IsOpenDialog(); }, 180));
  auto* win = DialogManager::Instance->GetDialog<Popup_Win>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->gameObject().activeInHierarchy());
  EXPECT_TRUE(win->LevelNew);
  StepUntil([] { return false; }, 120);  // the opening clip
  win->OnNextLevel();
  ASSERT_TRUE(StepUntil([] { return Popup_LoadScene::Instance && Popup_LoadScene::Instance->Busy(); }, 300));
  ASSERT_TRUE(StepUntil([] { return !Popup_LoadScene::Instance->Busy(); }, 600));
  EXPECT_EQ(engine().activeScene().name(), "Level2");
  EXPECT_FALSE(DialogManager::Instance->IsOpenDialog());
  EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 1);
}

}  // namespace
}  // namespace oj::test

/*
 * Presses the buttons of the debug log windows through injected pointer events and checks the line
 * lists behind them. OnScreenDebugLog::Log puts a line at the front of a static list while a
 * window is registered as Instance; without one the line reaches the console but not the list. The
 * lists outlive a test, so the fixture clears them first. Windows are drawn during engine steps,
 * so a test steps before it looks up a widget or reads the effect of a click.
 */
#include <imgui.h>

#include "diagnostics/on_screen_debug_log.h"
#include "diagnostics/on_screen_debug_log_for_ui_debug_log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "kernel/kernel.h"
#include "kernel/ui_debug_log.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class LogWindowsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().system<UiSystem>().SetScreen(540, 960);
    OnScreenDebugLog::events().clear();
    UIDebugLog::Clear();
  }
  void TearDown() override {
    OnScreenDebugLog::events().clear();
    EngineTest::TearDown();
  }
  OnScreenDebugLog* Window(bool show = true) {
    auto* w = Make("window")->AddComponent<OnScreenDebugLog>();
    w->IsShow = show;
    return w;
  }
  DebugGui& gui() { return engine().system<DebugGui>(); }
  // Presses and releases the pointer over a widget of the last pass.
  void Click(const std::string& widget) {
    // A widget has a rectangle only if the last pass drew it, so the caller must have stepped with
    // the window visible.
    auto r = gui().ItemRect(widget);
    ASSERT_TRUE(r) << widget << " is not drawn";
    Vec2 at = (r->first + r->second) * 0.5f;
    Input& input = engine().system<Input>();
    // Press and release are sent with steps between them, so the GUI sees the button held before
    // it sees it let go at the same spot.
    input.InjectPointer(platform::EventKind::PointerDown, at);
    Steps(2);
    input.InjectPointer(platform::EventKind::PointerUp, at);
    Steps(2);
  }
};

TEST_F(LogWindowsTest, FortyLinesLeaveTheNewest31NewestFirst) {
  Window();
  for (int i = 0; i < 40; ++i) OnScreenDebugLog::Log("line " + std::to_string(i));
  auto& events = OnScreenDebugLog::events();
  ASSERT_EQ(events.size(), 31u);
  EXPECT_EQ(events.front(), "line 39\n");
  EXPECT_EQ(events.back(), "line 9\n");
}

TEST_F(LogWindowsTest, WithoutAWindowALineGoesToTheConsoleOnlyAndTheOldListIsStillTrimmed) {
  Window();
  for (int i = 0; i < 31; ++i) OnScreenDebugLog::Log("old " + std::to_string(i));
  engine().Destroy(&OnScreenDebugLog::Instance->gameObject());
  Steps(1);
  console().Clear();
  OnScreenDebugLog::Log("lost");
  // The trim takes one of the 31 old lines and nothing is added, so the front is still old 30.
  EXPECT_EQ(OnScreenDebugLog::events().size(), 30u);
  EXPECT_EQ(OnScreenDebugLog::events().front(), "old 30\n");
  ASSERT_EQ(console().lines().size(), 2u);
  EXPECT_EQ(console().lines()[0].text, "Service:Vessa lost");
  EXPECT_EQ(console().lines()[1].text, "Service:Vessa Please set a Instance");
}

TEST_F(LogWindowsTest, ColourAndSizeButtonsRestyleTheTextUnlessASkinIsSet) {
  OnScreenDebugLog* w = Window();
  Steps(2);
  int size = w->FontSize();
  float scale = w->ScaleFactor();
  for (int i = 0; i < 3; ++i) Click("OnScreenDebugLog/Color");
  EXPECT_EQ(w->TextStyle().textColor, (Color{1, 0, 0, 1})) << "three presses give red";
  for (int i = 0; i < 2; ++i) Click("OnScreenDebugLog/Color");
  EXPECT_EQ(w->TextStyle().textColor, (Color{1, 1, 1, 1})) << "five come back to white";
  Click("OnScreenDebugLog/Size +");
  EXPECT_GT(w->FontSize(), size);
  Click("OnScreenDebugLog/Size -");
  EXPECT_EQ(w->FontSize(), size);
  EXPECT_EQ(w->ScaleFactor(), scale);

  auto skin = std::make_shared<GuiSkin>();
  skin->textColor = Color{0.5f, 0.25f, 0, 1};
  // A skin's own colour takes precedence, so the press on Color below leaves the text style as it
  // is.
  w->skin = skin;
  w->Clear();
  Click("OnScreenDebugLog/Color");
  EXPECT_EQ(w->TextStyle().textColor, skin->textColor);
}

TEST_F(LogWindowsTest, TheWindowsButtonsPostCheckClearAndClose) {
  OnScreenDebugLog* w = Window();
  Steps(2);
  Click("OnScreenDebugLog/Check");
  ASSERT_EQ(OnScreenDebugLog::events().size(), 1u);
  EXPECT_EQ(OnScreenDebugLog::events()[0], "FireBaseController.FireBaseRemoteReadyFalse\n");
  Click("OnScreenDebugLog/Clear");
  EXPECT_TRUE(OnScreenDebugLog::events().empty());
  Click("OnScreenDebugLog/Close");
  EXPECT_FALSE(w->IsShow);
  Click("OnScreenDebugLog/Show");
  EXPECT_TRUE(w->IsShow);
}

TEST_F(LogWindowsTest, AHiddenWindowWithoutItsShowButtonDrawsNothing) {
  OnScreenDebugLog* w = Window(false);
  w->ShowButton = false;
  Steps(2);
  EXPECT_FALSE(gui().drew());
  w->Show();
  Steps(2);
  EXPECT_TRUE(gui().drew());
  EXPECT_TRUE(gui().ItemRect("OnScreenDebugLog/Close"));
}

TEST_F(LogWindowsTest, AWindowHiddenOnWakeStillKeepsLinesAndTheKernelOpensTheSameWindowTwice) {
  GameObject* o = Make("hidden");
  // The object is inactive while the component is added, so that autoHideOnDevice is set before it
  // wakes; activating it then makes the window switch its own object off.
  o->SetActive(false);
  auto* w = o->AddComponent<OnScreenDebugLog>();
  w->autoHideOnDevice = true;
  o->SetActive(true);
  EXPECT_FALSE(o->activeSelf());
  OnScreenDebugLog::Log("kept");
  // Without a registered window the line would not be kept, so this shows that the hidden one
  // still counts.
  EXPECT_EQ(OnScreenDebugLog::events().size(), 1u);

  GameObject* k = Make("kernel");
  k->AddComponent<Kernel>();
  Kernel::AddOnScreenDebugLog();
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(w->IsShow);
  // Hidden by the flag alone, with the object still active, to show that the second call sets
  // IsShow back on the existing window.
  w->IsShow = false;
  Kernel::AddOnScreenDebugLog();
  EXPECT_EQ(OnScreenDebugLog::Instance.get(), w) << "the second call shows the same window";
  EXPECT_TRUE(w->IsShow);
  engine().Destroy(k);
  Steps(1);
}

TEST_F(LogWindowsTest, ThePublisherLogWindowShowsTheSharedListAndItsClearEmptiesIt) {
  // Logged before a window exists: this list fills without one, unlike that of OnScreenDebugLog.
  UIDebugLog::Log("kept", true, LogType::Service);
  auto* w = Make("ui log")->AddComponent<OnScreenDebugLogForUIDebugLog>();
  w->IsShow = true;
  Steps(2);
  EXPECT_FALSE(gui().ItemRect("OnScreenDebugLogForUIDebugLog/Check")) << "it has no second row";
  ASSERT_EQ(UIDebugLog::GetLogs().size(), 1u);
  Click("OnScreenDebugLogForUIDebugLog/Clear");
  EXPECT_TRUE(UIDebugLog::GetLogs().empty());
  // A press on a developer window does not reach what is below it.
  EXPECT_TRUE(gui().HitTest({100, 100}));
}

}  // namespace
}  // namespace oj::test

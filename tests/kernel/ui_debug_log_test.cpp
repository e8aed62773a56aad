/*
 * Tests the static debug log first without a panel, when few lines are kept, and then with one
 * that tags, filters and trims them. The kept lines are static and outlive a test, so the fixture
 * clears them on both sides of each one.
 */
#include <gtest/gtest.h>

#include "kernel/testing_settings.h"
#include "kernel/ui_debug_log.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class UIDebugLogTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UIDebugLog::Clear();
  }
  void TearDown() override {
    // Cleared before the base tears the engine down.
    UIDebugLog::Clear();
    EngineTest::TearDown();
  }
  UIDebugLog* MakePanel(int maxLog, std::vector<LogType> channels) {
    auto* o = Make("panel");
    o->SetActive(false);
    auto* p = o->AddComponent<UIDebugLog>();
    p->maxLog = maxLog;
    p->acceptedLogs = std::move(channels);
    // One colour per accepted channel, matched by index.
    p->colors.assign(p->acceptedLogs.size(), Color{1, 0, 0, 1});
    o->SetActive(true);
    return p;
  }
};

TEST_F(UIDebugLogTest, WithoutAPanelKeepsOnlyForcedServiceLines) {
  UIDebugLog::Log("x");
  EXPECT_TRUE(console().Contains("Service:Vessa x"));
  EXPECT_TRUE(UIDebugLog::GetLogs().empty());
  UIDebugLog::Log("y", true);
  EXPECT_EQ(UIDebugLog::GetLogs(), std::vector<std::string>{"y"});
  EXPECT_EQ(UIDebugLog::Logs()[0].TypeIndex, 1);
  console().Clear();
  // Without a panel a forced line of another channel is neither printed nor kept, so only "y"
  // remains.
  UIDebugLog::LogError("z", true, LogType::Ads);
  EXPECT_TRUE(console().lines().empty());
  EXPECT_EQ(UIDebugLog::GetLogs().size(), 1u);
  // 60 lines on top of "y" make 61; the cap leaves 50, with the newest at the back.
  for (int i = 0; i < 60; ++i) UIDebugLog::AddLog("n" + std::to_string(i), 1);
  EXPECT_EQ(UIDebugLog::GetLogs().size(), 50u);
  EXPECT_EQ(UIDebugLog::GetLogs().back(), "n59");
}

TEST_F(UIDebugLogTest, GradedLinesFollowTheDebugLevel) {
  TestingSettings::DebugLevel = 1;
  UIDebugLog::Log0("zero");
  UIDebugLog::Log1("one");
  UIDebugLog::Log2("two");
  // The level is static, so it is put back before other tests can inherit it.
  TestingSettings::DebugLevel = 0;
  EXPECT_FALSE(console().Contains("zero"));
  EXPECT_TRUE(console().Contains("one"));
  EXPECT_TRUE(console().Contains("two"));
}

TEST_F(UIDebugLogTest, PanelTagsFiltersAndTrimsItsLines) {
  // Channels are clamped, then truncated: 1.2 gives FF, 0.5 * 255 = 127.5 gives 7F and -0.1 gives
  // 00.
  EXPECT_EQ(UIDebugLog::ToRgbHex(Color{1.2f, 0.5f, -0.1f, 1}), "#FF7F00");
  auto* p = MakePanel(5, {LogType::Service, LogType::Ads});
  for (int i = 0; i < 6; ++i) UIDebugLog::Log("s" + std::to_string(i));
  EXPECT_EQ(UIDebugLog::GetLogs().size(), 5u);
  EXPECT_EQ(UIDebugLog::GetLogs().front(), "<color=#FF0000>Service</color>: s1");
  UIDebugLog::LogWarning("a", false, LogType::Ads);
  p->OnFilterClick(0);  // hide the service channel
  EXPECT_EQ(p->text(), "<color=#FF0000>Ads</color>: a");
  EXPECT_EQ(p->filterColor(0), (Color{0.5f, 0, 0, 1}));
  p->OnFilterClick(0);
  // Hiding a channel filters only the view: s2 to s5 and "a" were kept all along.
  EXPECT_EQ(p->GetLog().size(), 5u);
  UIDebugLog::Clear();
  EXPECT_TRUE(UIDebugLog::GetLogs().empty());
}

TEST_F(UIDebugLogTest, KeptLinesOutlastTheirLimitOneForOne) {
  for (int i = 0; i < 50; ++i) UIDebugLog::AddLog("k" + std::to_string(i), 1);
  auto* p = MakePanel(5, {LogType::Service});
  UIDebugLog::Log("new");
  // Adding one line drops one, 50 + 1 - 1, and does not cut the list down to the panel's 5.
  EXPECT_EQ(UIDebugLog::GetLogs().size(), 50u);
  // Kept lines under index 1 have no filter slot on a one-channel panel: always shown.
  EXPECT_EQ(p->GetLog().size(), 50u);
}

}  // namespace
}  // namespace oj

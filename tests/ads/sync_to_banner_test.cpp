#include "ads/sync_to_banner.h"

#include "engine/ui/ui_system.h"
#include "platform/device/device_info.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class SyncToBannerTest : public EngineTest {
 protected:
  void TearDown() override {
    platform::SetScreenInsets({});
    EngineTest::TearDown();
  }
};

TEST_F(SyncToBannerTest, ANotchIsASafeAreaShorterThanTheScreen) {
  engine().system<UiSystem>().SetScreen(540, 960);
  auto* view = Make("banner-bar")->AddComponent<SyncToBanner>();
  struct Case {
    platform::ScreenInsets insets;
    bool notch;
  } cases[] = {
      {{}, false},                         // a desktop window is safe all over
      {{.top = 88}, true},                 // a notch
      {{.bottom = 34}, true},              // a home indicator
      {{.left = 44, .right = 44}, false},  // side cut-outs leave the height whole
  };
  for (const Case& c : cases) {
    platform::SetScreenInsets(c.insets);
    EXPECT_EQ(view->HaveNotch(), c.notch) << c.insets.top << " " << c.insets.bottom << " " << c.insets.left;
  }
}

}  // namespace
}  // namespace oj::test

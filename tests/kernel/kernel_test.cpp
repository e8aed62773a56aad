/*
 * Follows the kernel from waking to readiness and checks its static helpers. Most tests build an
 * inactive object with MakeKernel, add the services it should find, then activate it and step
 * frames. SlowService holds readiness back until a test releases it, and Waiter notes when loaded
 * views are told. Time is counted in frames at 60 a second, so the step counts are chosen around
 * the kernel's delays.
 */
#include <gtest/gtest.h>

#include "kernel/kernel.h"
#include "tests/kernel/kernel_fixture.h"

namespace oj {
namespace {

// A service that becomes ready only when the test says so.
class SlowService : public BaseService {
 public:
  DESCRIBE(SlowService, BaseService)
  void Register() override { ++registers; }
  // Counts the calls and does nothing else, so registering does not make this service ready.
  int registers = 0;
};

// Leaves the base behaviour as it is and does not hold the kernel back.
class OtherService : public BaseService {
 public:
  DESCRIBE(OtherService, BaseService)
};

// Filed under its base type.
class FiledAsBase : public OtherService {
 public:
  // Reporting the base's type here makes the kernel file the service under OtherService, although
  // the object's own type differs.
  DESCRIBE(FiledAsBase, OtherService)
  const TypeInfo& GetThisType() const override { return OtherService::StaticType(); }
};

class Waiter : public KernelLoadedView {
 public:
  DESCRIBE(Waiter, KernelLoadedView)
  void OnKernelLoaded() override {
    ++calls;
    // The frame number lets a test tell a call within the same frame from one a frame later.
    frame = engine().time().frame;
  }
  int calls = 0;
  std::uint64_t frame = 0;
};

class KernelStartTest : public test::KernelTest {
 protected:
  // The object is handed back inactive. Services have to be added before it is activated, because
  // the kernel gathers them as it wakes.
  Kernel* MakeKernel(GameObject*& root) {
    root = Make("kernel");
    root->SetActive(false);
    return root->AddComponent<Kernel>();
  }
};

TEST_F(KernelStartTest, WithNoServicesIsReadyOneFrameAfterWaking) {
  GameObject* root;
  MakeKernel(root);
  root->SetActive(true);
  EXPECT_FALSE(Kernel::IsReady());
  // The launch is counted during waking, before a frame has passed.
  EXPECT_EQ(Prefs::GetInt("VESSA_APP_OPEN_COUNT"), 1);
  Steps(1);
  EXPECT_TRUE(Kernel::IsReady());
  EXPECT_TRUE(console().Contains("Kernel loaded!"));
  EXPECT_TRUE(console().Contains("current game doesn't have CustomParameterRetriever'"));
}

TEST_F(KernelStartTest, FilesServicesInHierarchyOrderAndRegistersThemAfterOneSecond) {
  GameObject* root;
  Kernel* k = MakeKernel(root);
  auto* slow = root->AddComponent<SlowService>();
  slow->forceInitialized = false;
  Make("child", &root->transform())->AddComponent<FiledAsBase>();
  int loaded = 0;
  Kernel::KernelLoaded.Action().Connect([&] { ++loaded; });
  root->SetActive(true);

  // Two services without a single step: waking alone has filed the one on the root and the one on
  // the child.
  ASSERT_EQ(Kernel::Services().size(), 2u);
  EXPECT_EQ(Kernel::Resolve<SlowService>(), slow);
  // Filed under its base: found by its filed type, and by the derived type through ResolveDirty.
  EXPECT_NE(Kernel::Resolve<OtherService>(), nullptr);
  EXPECT_NE(Kernel::Resolve<FiledAsBase>(), nullptr);
  // A base of a filed type finds nothing.
  EXPECT_EQ(Kernel::Resolve<BaseService>(), nullptr);

  // 55 frames fall short of one second and 65 go past it, so registration has to happen in
  // between.
  Steps(55);
  EXPECT_EQ(slow->registers, 0);
  Steps(10);
  EXPECT_EQ(slow->registers, 1);
  EXPECT_FALSE(Kernel::IsReady());
  // Readiness is picked up on the next frame, with no further wait once the last service reports
  // in.
  slow->SetInitialized(true);
  Steps(1);
  EXPECT_TRUE(Kernel::IsReady());
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(k->timedOut());
  EXPECT_FALSE(console().Contains("is not ready"));
}

TEST_F(KernelStartTest, TimesOutAfterSixWindowsAndNamesTheBlockingService) {
  ExpectErrors();
  GameObject* root;
  Kernel* k = MakeKernel(root);
  auto* fb = root->AddComponent<test::RecordingFirebase>();
  k->fireBase = fb;
  root->AddComponent<SlowService>()->forceInitialized = false;
  root->SetActive(true);

  // 2400 frames, or 40 seconds at normal speed, pass without effect, which shows that the windows
  // follow scaled time.
  engine().SetTimeScale(0);
  Steps(60 * 40);
  EXPECT_FALSE(Kernel::IsReady());  // paused game time: the windows do not advance
  engine().SetTimeScale(1);
  // With the clock running the total is 14 seconds here, then 16, then 31. The blocking service is
  // named between the first two, and by the last the kernel has stopped waiting and counts as
  // ready.
  Steps(60 * 14);
  EXPECT_FALSE(console().Contains("is not ready"));
  Steps(60 * 2);
  EXPECT_TRUE(console().Contains("oj.SlowService is not ready SlowService"));
  Steps(60 * 15);
  EXPECT_TRUE(Kernel::IsReady());
  EXPECT_TRUE(k->timedOut());
  // The service stays blocked to the end, yet its event is sent a single time.
  EXPECT_EQ(std::count(fb->events.begin(), fb->events.end(), "service_not_ready name=SlowService"), 1);
  EXPECT_EQ(console().Errors(), std::vector<std::string>{"time out CheckService ready"});
}

TEST_F(KernelStartTest, ViewsAreToldOnceWithinAFrameOfReadiness) {
  GameObject* root;
  MakeKernel(root);
  auto* slow = root->AddComponent<SlowService>();
  slow->forceInitialized = false;
  auto* early = Make("early")->AddComponent<Waiter>();
  root->SetActive(true);
  Steps(10);
  EXPECT_EQ(early->calls, 0);
  slow->SetInitialized(true);
  Steps(3);
  EXPECT_EQ(early->calls, 1);
  auto* late = Make("late")->AddComponent<Waiter>();
  std::uint64_t frame = engine().time().frame;
  // Runs the start of the new view without moving to another frame, so the equal frame numbers
  // below show that a view added after readiness is told at once.
  engine().RunPendingStarts();
  EXPECT_EQ(late->calls, 1);
  EXPECT_EQ(late->frame, frame);
}

TEST_F(KernelStartTest, CountsLaunchesAndDerivesTheDeviceSegment) {
  struct Case {
    int megabytes, ram;
    DeviceSegment segment;
  };
  // The sizes sit at the borders between segments, and whole division drops the remainder: 3999 /
  // 1000 is 3, still mid_range_low, while 7000 / 1000 is 7 and high_end.
  for (const Case& c : {Case{3999, 3, DeviceSegment::mid_range_low}, Case{7000, 7, DeviceSegment::high_end},
                        Case{2999, 2, DeviceSegment::low_end}, Case{6999, 6, DeviceSegment::mid_range_high}}) {
    EXPECT_EQ(Kernel::SegmentFor(c.megabytes / 1000), c.segment) << c.megabytes;
  }
  // Set before activation, so it is in place when the kernel looks at the device.
  device->memory = 3999;
  GameObject* root;
  MakeKernel(root);
  root->SetActive(true);
  Steps(1);
  EXPECT_EQ(Kernel::ram, 3);
  EXPECT_EQ(Kernel::segment, DeviceSegment::mid_range_low);
  EXPECT_EQ(Prefs::GetInt("VESSA_APP_OPEN_COUNT"), 1);
}

TEST_F(KernelStartTest, ReportedFrameRateIsAMultipleOfThree) {
  // Rounded down, not to the nearest: 59.99 holds 19 whole threes, so 57, and 2.5 holds none.
  EXPECT_EQ(Kernel::FpsValue(59.99), 57);
  EXPECT_EQ(Kernel::FpsValue(45.0), 45);
  EXPECT_EQ(Kernel::FpsValue(2.5), 0);
}

TEST_F(KernelStartTest, ShortcutsSendNumbersAsTextAndSkipMissingServices) {
  // No services: nothing to send to, and nothing breaks.
  Kernel::LogInterstitial("home");
  Kernel::LogFinishTutorial(-1);

  GameObject* root;
  MakeKernel(root);
  auto* fb = root->AddComponent<test::RecordingFirebase>();
  root->SetActive(true);
  Prefs::SetInt("user_property_level", 12);
  Kernel::LogInterstitial("win", {LogParameter("extra", "x")});
  // The caller's own parameter comes first, followed by placement, level and mode.
  EXPECT_EQ(fb->events.back(), "show_interstitial extra=x placement=win level=12 mode=classic");
  ASSERT_EQ(fb->afEvents.size(), 2u);
  // The same values go to the attribution service in a map, hence the alphabetical order. A second
  // event, named after the ad type and without values, follows it.
  EXPECT_EQ(fb->afEvents[0],
            "af_ad_view af_adrev_ad_type=show_interstitial extra=x level=12 mode=classic placement=win");
  EXPECT_EQ(fb->afEvents[1], "show_interstitial");
  Kernel::LogStartTutorial(2);
  // The number becomes part of the event name and is not sent as a parameter.
  EXPECT_EQ(fb->events.back(), "start_tutorial_2");
}

TEST_F(KernelStartTest, HelpAddressEscapesEveryValue) {
  ServiceSettings::LoadText(R"({"helpUrl": "https://help.example/"})");
  // With no services the user fields are empty, but their keys stay in the address.
  EXPECT_EQ(Kernel::HelpAndSupportAddress(),
            "https://help.example/home?bundle_id=com.oddjobs.test&platform=android&user_id=&"
            "fb_analytics_instance_id=&fb_instance_id=&af_user_id=&app_version=1.2");
  GameObject* root;
  MakeKernel(root);
  root->AddComponent<test::RecordingFirebase>();
  root->SetActive(true);
  Kernel::OpenHelpAndSupport();
  ASSERT_EQ(device->opened.size(), 1u);
  // '/' becomes %2F, '&' becomes %26 and the space %20. A raw '&' in the analytics id would start
  // a new parameter and cut the value to "a".
  EXPECT_EQ(device->opened[0],
            "https://help.example/home?bundle_id=com.oddjobs.test&platform=android&user_id=user%2F1&"
            "fb_analytics_instance_id=a%26b&fb_instance_id=fid%201&af_user_id=af-9&app_version=1.2");
}

TEST_F(KernelStartTest, TwoServicesOfOneTypeAreRefused) {
  ExpectErrors();
  GameObject* root;
  MakeKernel(root);
  root->AddComponent<SlowService>();
  // The second one sits on a child, so the clash has to be noticed across the hierarchy. It is
  // reported in the console during waking.
  Make("c", &root->transform())->AddComponent<SlowService>();
  root->SetActive(true);
  EXPECT_TRUE(console().Contains("two services filed under SlowService"));
}

}  // namespace
}  // namespace oj

/*
 * Builds a kernel object with its services in a fresh folder per test, and reads back what those
 * services wrote to their journals. A test may call Remote, then Start, then advances time with
 * Frame or Run and inspects events by name. Much of the service state is static, so SetUp resets
 * it before anything starts.
 */
#pragma once
// The kernel's object with the real analytics and ads services on it, driven against the local
// stand-ins: each frame polls the stand-ins (as the host does, also while the game is
// suspended) and then steps the engine. Remote values come from a file the test writes.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/ads_instance_max_lovin.h"
#include "ads/ads_manager.h"
#include "analytics/app_flyer_controller.h"
#include "analytics/fire_base_controller.h"
#include "analytics/vessa_analytic_tracker.h"
#include "analytics/vessa_log_level.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/sdks.h"
#include "tests/kernel/kernel_fixture.h"

namespace oj::test {

class ServicesTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    // The process id and test name keep tests that run in parallel out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("oj_services_" + std::to_string(::getpid()) + "_" +
                                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Whatever an earlier test left open is dropped before the services open on the new folder.
    platform::Sdks::Reset();
    platform::Sdks::Open(dir.string());
    VessaAnalyticTracker::ResetForNewRun();
    FireBaseController::ResetForNewRun();
    VessaLogLevelStartEndBase::ResetForNewRun();
    AdsManager::ResetForNewRun();
  }
  // The folder is removed last, after the services that were opened on it have been reset.
  void TearDown() override {
    KernelTest::TearDown();
    platform::Sdks::Reset();
    std::filesystem::remove_all(dir);
  }

  // Remote values as a JSON object of texts; call before Start.
  void Remote(const std::string& json) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // client is given its path.
    std::ofstream(dir / "remote.json") << json;
    platform::LocalRemoteConfigOptions o;
    o.source = (dir / "remote.json").string();
    client = std::make_shared<platform::LocalRemoteConfig>(o);
    SharedRemoteConfigController::SetClient(client);
  }

  void Start(bool withAds = true) {
    // A test that set no remote values gets an empty object, so that a client is in place either
    // way.
    if (!client) Remote("{}");
    root = Make("kernel");
    // The root stays inactive while components are added and wired. The references and unit ids
    // are thus set before SetActive(true) brings them to life together.
    root->SetActive(false);
    kernel = root->AddComponent<Kernel>();
    remote = root->AddComponent<RemoteConfigController>();
    firebase = root->AddComponent<FireBaseController>();
    firebase->remoteConfigController = remote;
    attribution = root->AddComponent<AppFlyerController>();
    if (withAds) {
      ads = root->AddComponent<AdsManager>();
      adapter = root->AddComponent<AdsInstanceMaxLovin>();
      adapter->bannerId = "banner-unit";
      adapter->interstitialId = "inter-unit";
      adapter->videoId = "reward-unit";
      adapter->openId = "open-unit";
    }
    root->SetActive(true);
  }

  // One host frame.
  void Frame() {
    platform::Sdks::Poll(kFixedStep);
    engine().Step();
  }
  void Run(double seconds) {
    // A part step counts as a whole frame. The small tolerance keeps rounding in the running sum
    // from adding one frame too many.
    for (double t = 0; t < seconds - 1e-9; t += kFixedStep) Frame();
  }

  platform::LocalSdks& sdks() { return platform::Sdks::Local(); }
  // Analytics events of a name from the journal file, each as its parameter list.
  std::vector<platform::OrderedJson> Events(const std::string& name) {
    std::vector<platform::OrderedJson> out;
    // The journal is read anew on each call, so a result is a snapshot: call again after further
    // frames. File order is kept.
    for (auto& e : platform::Journal::ReadFile(sdks().analytics.journal().path()))
      if (e["call"] == "logEvent" && e["name"] == name) out.push_back(e["params"]);
    return out;
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> out;
    for (auto& e : platform::Journal::ReadFile(sdks().analytics.journal().path()))
      if (e["call"] == "logEvent") out.push_back(e["name"]);
    return out;
  }
  std::vector<platform::OrderedJson> AttributionEvents(const std::string& name) {
    std::vector<platform::OrderedJson> out;
    for (auto& e : platform::Journal::ReadFile(sdks().attribution.journal().path()))
      if (e["call"] == "sendEvent" && e["name"] == name) out.push_back(e["values"]);
    return out;
  }
  // Parameters are [name, value] pairs. The first match wins, and a missing name gives JSON null,
  // so comparing it with a text simply fails.
  static platform::OrderedJson Param(const platform::OrderedJson& params, const std::string& name) {
    for (auto& p : params)
      if (p[0] == name) return p[1];
    return nullptr;
  }

  std::filesystem::path dir;
  std::shared_ptr<platform::LocalRemoteConfig> client;
  GameObject* root = nullptr;
  Kernel* kernel = nullptr;
  RemoteConfigController* remote = nullptr;
  FireBaseController* firebase = nullptr;
  AppFlyerController* attribution = nullptr;
  // These two stay null after Start(false).
  AdsManager* ads = nullptr;
  AdsInstanceMaxLovin* adapter = nullptr;
};

}  // namespace oj::test

/*
 * Drives the internet popup, the kernel's connection poll and the version prompt through simulated
 * frames, with a fake device and a remote client whose answers each test scripts. A test puts
 * values in the client's next map and starts a fetch; Poll then delivers the completion and,
 * later, the activation that makes those values readable. The components read the connection state
 * and app version from the device, and their effect is judged by which objects are active.
 * Controller state and signals are static, so they outlast the objects a test makes and have to be
 * reset or disconnected where a test reuses them.
 */
#include <gtest/gtest.h>

#include "engine/core/app_events.h"
#include "kernel/force_update.h"
#include "kernel/no_internet_panel.h"
#include "kernel/remote_config_helper.h"
#include "platform/services/local_remote_config.h"
#include "tests/kernel/kernel_fixture.h"

namespace oj {
namespace {

// Remote values set by the test, fetched on the next poll.
class ScriptedRemote : public platform::RemoteConfigClient {
 public:
  void SetDefaults(std::map<std::string, platform::RemoteDefault>) override {}
  void Fetch(double, std::function<void(platform::FetchTaskResult)> done) override {
    // The completion is queued instead of called, so callers meet the asynchronous order. Both
    // fail and info are touched at delivery, so changing fail after Fetch still decides the
    // outcome.
    pending.push_back([this, done] {
      info.status = fail ? platform::LastFetchStatus::Failure : platform::LastFetchStatus::Success;
      info.reason = platform::FetchFailureReason::Error;
      done(fail ? platform::FetchTaskResult::Faulted : platform::FetchTaskResult::Completed);
    });
  }
  void Activate(std::function<void(bool)> done) override {
    // Copies next at delivery, not at the request; until then the getters keep answering from the
    // earlier active values.
    pending.push_back([this, done] {
      active = next;
      done(true);
    });
  }
  // An absent key and an empty value both read as empty text, and the typed getters hand that text
  // to the parsers.
  std::string GetString(const std::string& key) const override {
    auto it = active.find(key);
    return it == active.end() ? std::string() : it->second;
  }
  std::optional<std::int64_t> GetLong(const std::string& key) const override {
    return platform::ParseRemoteLong(GetString(key));
  }
  std::optional<double> GetDouble(const std::string& key) const override {
    return platform::ParseRemoteDouble(GetString(key));
  }
  std::optional<bool> GetBool(const std::string& key) const override {
    return platform::ParseRemoteBool(GetString(key));
  }
  platform::LastFetchInfo Info() const override { return info; }
  std::string LastFetchError() const override { return fail ? "offline" : ""; }
  void Poll() override {
    // The queue is moved out before it runs because a callback may call Activate, which appends to
    // pending. Appending to the vector being walked could invalidate the loop; this way the new
    // entry waits for the next Poll.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& fn : batch) fn();
  }

  // Tests write next, the getters read active, and activation is the one step that copies between
  // them.
  std::map<std::string, std::string> next, active;
  std::vector<std::function<void()>> pending;
  platform::LastFetchInfo info;
  bool fail = false;
};

class PanelsTest : public test::KernelTest {
 protected:
  // The base goes first, then a new client replaces the shared one, so no queued callback or value
  // carries over from another test.
  void SetUp() override {
    KernelTest::SetUp();
    remote = std::make_shared<ScriptedRemote>();
    SharedRemoteConfigController::SetClient(remote);
  }
  RemoteConfigController* MakeRemote() {
    auto* o = Make("remote");
    // Kept inactive until the defaults are in, so that code run on activation finds them filled;
    // the other builders follow the same order.
    o->SetActive(false);
    auto* rc = o->AddComponent<RemoteConfigController>();
    rc->defaultConfigs.emplace_back(RemoteConfigKey::check_internet_time_gap, 30);
    rc->defaultConfigs.emplace_back(RemoteConfigKey::force_update, "");
    o->SetActive(true);
    return rc;
  }
  Kernel* MakeKernel(bool poll) {
    auto* o = Make("kernel");
    o->SetActive(false);
    auto* k = o->AddComponent<Kernel>();
    k->autoCheckInternet = poll;
    o->SetActive(true);
    return k;
  }
  // Hands back the popup as well as the panel, since the tests judge visibility by the popup's own
  // flag while the panel object stays active.
  NoInternetPanel* MakePanel(GameObject*& popup) {
    auto* o = Make("noInternet");
    popup = Make("popup", &o->transform());
    auto* button = Make("continue", &popup->transform())->AddComponent<Button>();
    o->SetActive(false);
    auto* p = o->AddComponent<NoInternetPanel>();
    p->popup = popup;
    p->continueButton = button;
    o->SetActive(true);
    return p;
  }
  ForceUpdate* MakePrompt(GameObject*& prompt, GameObject*& close) {
    auto* o = Make("forceUpdate");
    prompt = Make("prompt", &o->transform());
    close = Make("close", &prompt->transform());
    o->SetActive(false);
    auto* f = o->AddComponent<ForceUpdate>();
    f->popupForceUpdate = prompt;
    f->closeBtn = close;
    f->autoCheckOnStart = true;
    o->SetActive(true);
    return f;
  }
  // Replaces the whole next map, so keys of an earlier call disappear on activation. Completion
  // and activation need separate polls, hence several frames.
  void FetchWith(RemoteConfigController* rc, std::map<std::string, std::string> values) {
    remote->next = std::move(values);
    rc->FetchDataAsync(true);
    Steps(3);
  }

  std::shared_ptr<ScriptedRemote> remote;
};

TEST_F(PanelsTest, OfflineAtReadinessShowsThePopupAndContinueWaitsOneGap) {
  MakeRemote();
  GameObject* popup;
  MakePanel(popup);
  std::vector<bool> pauses;
  Kernel::NeedPauseGame.Connect([&](bool p) { pauses.push_back(p); });
  // Set before the kernel exists, so its first check already finds no connection.
  device->online = false;
  Kernel* k = MakeKernel(true);
  Steps(2);
  EXPECT_TRUE(popup->activeSelf());
  // While the popup is up no further check is waiting; Continue starts the next wait.
  EXPECT_FALSE(k->pollPending());
  popup->Find("continue")->GetComponent<Button>()->Click();
  EXPECT_FALSE(popup->activeSelf());
  // At 60 steps a second this is 29 s of the 30 s gap, so the popup is still hidden; the 2 s that
  // follow carry it past the gap to 31 s.
  Steps(60 * 29);
  EXPECT_FALSE(popup->activeSelf());
  Steps(60 * 2);
  EXPECT_TRUE(popup->activeSelf());
  // Paused by the first popup, resumed by Continue, paused again by the second popup.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
  // The signal is static and the lambda holds a reference to the local pauses, so it must be gone
  // before the test returns.
  Kernel::NeedPauseGame.DisconnectAll();
}

TEST_F(PanelsTest, BackInTheForegroundOnlineHidesThePopupAndPollsAgain) {
  MakeRemote();
  GameObject* popup;
  MakePanel(popup);
  device->online = false;
  Kernel* k = MakeKernel(true);
  Steps(2);
  ASSERT_TRUE(popup->activeSelf());
  AppEvents::focus.Raise(true);  // still offline: stays
  EXPECT_TRUE(popup->activeSelf());
  // The connection alone changes nothing on screen; the return from pause makes the new check,
  // which closes the popup without a click on Continue and puts a poll back in wait.
  device->online = true;
  AppEvents::pause.Raise(false);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(k->pollPending());
}

TEST_F(PanelsTest, ZeroGapTestsOnceOnLoadWithoutPeriodicPolling) {
  auto* rc = MakeRemote();
  rc->defaultConfigs.clear();
  // The stored copy of the last remote value outranks the component's default, so the gap is 0 and
  // not 30. It is written before the kernel is made, which reads it while starting.
  Prefs::SetInt("remote_value_check_internet_time_gap", 0);
  rc->defaultConfigs.emplace_back(RemoteConfigKey::check_internet_time_gap, 30);
  Kernel* k = MakeKernel(true);
  Steps(2);
  EXPECT_FALSE(k->pollPending());  // the mirror says 0: no periodic polling
}

TEST_F(PanelsTest, PollWaitStandsStillWhileGameTimeIsStopped) {
  MakeRemote();
  Kernel* k = MakeKernel(true);
  Steps(2);
  ASSERT_TRUE(k->pollPending());
  device->online = false;
  int lost = 0;
  Kernel::OnInternetDisconnected.Connect(k, [&] { ++lost; });
  engine().SetTimeScale(0);
  // 40 s worth of frames exceeds the 30 s gap, yet no loss is reported because the wait counts
  // scaled time. With the scale back at 1, 31 s are enough for exactly one report.
  Steps(60 * 40);
  EXPECT_EQ(lost, 0);
  engine().SetTimeScale(1);
  Steps(60 * 31);
  EXPECT_EQ(lost, 1);
}

TEST_F(PanelsTest, PromptShowsForOlderVersionsWithItsCloseButtonRules) {
  struct Case {
    const char* app;
    const char* record;
    bool shown, closable, staysAfterUpdate;
  };
  // Version parts compare as numbers: 1.2 is older than 1.2.1, but 1.10 is newer than 1.9.
  // Interval 0 makes the prompt mandatory, with no close button even though canClose is true, and
  // it stays up after the click on update. With canClose false the button is hidden but the prompt
  // still goes away; with set false nothing shows.
  const Case cases[] = {
      {"1.2", R"({"set":true,"interval":3,"version":"1.2.1","canClose":true})", true, true, false},
      {"1.10", R"({"set":true,"interval":3,"version":"1.9","canClose":true})", false, false, false},
      {"1.0", R"({"set":true,"interval":0,"version":"2.0","canClose":true})", true, false, true},
      {"1.0", R"({"set":true,"interval":3,"version":"2.0","canClose":false})", true, false, false},
      {"1.0", R"({"set":false,"interval":3,"version":"2.0"})", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // Each case counts as a new run. The prompt reacts to the first fetch of a run, and that state
    // is static, so without the reset later cases would start as already fetched.
    SharedRemoteConfigController::ResetForNewRun();
    remote = std::make_shared<ScriptedRemote>();
    SharedRemoteConfigController::SetClient(remote);
    device->version = c.app;
    device->opened.clear();
    auto* rc = MakeRemote();
    GameObject *prompt, *close;
    ForceUpdate* f = MakePrompt(prompt, close);
    Steps(1);
    // The version is judged after the fetch, so nothing may show before it.
    EXPECT_FALSE(prompt->activeSelf());
    FetchWith(rc, {{"force_update", c.record}});
    EXPECT_EQ(prompt->activeSelf(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(close->activeSelf(), c.closable);
    f->OnContinueClick();
    EXPECT_EQ(prompt->activeSelf(), c.staysAfterUpdate);
    ASSERT_EQ(device->opened.size(), 1u);
    EXPECT_EQ(device->opened[0], "https://play.google.com/store/apps/details?id=com.oddjobs.test");
    engine().Destroy(&f->gameObject());
    engine().Destroy(&rc->gameObject());
    // A frame passes so that the destroyed objects are gone before the next case builds its own.
    Steps(1);
  }
}

TEST_F(PanelsTest, PromptGoneBeforeTheFirstFetchIsNotCalled) {
  auto* rc = MakeRemote();
  GameObject *prompt, *close;
  ForceUpdate* f = MakePrompt(prompt, close);
  Steps(1);
  // Destroyed after it has started but before any fetch. The record would demand a prompt, so a
  // callback still bound to the prompt would run on a dead object; the fetch must complete
  // regardless.
  engine().Destroy(&f->gameObject());
  Steps(1);
  FetchWith(rc, {{"force_update", R"({"set":true,"interval":0,"version":"9.0"})"}});
  EXPECT_TRUE(FireBaseLink::FireBaseRemoteReady);
}

TEST_F(PanelsTest, BadRecordsEndTheCheckWithAnErrorAndOthersStillHear) {
  ExpectErrors();
  auto* rc = MakeRemote();
  GameObject *prompt, *close;
  MakePrompt(prompt, close);
  int others = 0;
  Steps(1);
  // A second listener on the same announcement shows that the unreadable record ends the prompt's
  // check alone.
  SharedRemoteConfigController::OnInitialized.Action().Connect(rc, [&](bool) { ++others; });
  FetchWith(rc, {{"force_update", "{not json"}});
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_EQ(others, 1);
  EXPECT_EQ(console().Errors().size(), 1u);
  // A version needs at least two parts, all numeric. A missing part ranks below an explicit zero,
  // so 1.2 counts as older than 1.2.0.
  EXPECT_FALSE(ParseVersion("1.x").has_value());
  EXPECT_FALSE(ParseVersion("1").has_value());
  EXPECT_LT(CompareVersions(*ParseVersion("1.2"), *ParseVersion("1.2.0")), 0);
}

}  // namespace
}  // namespace oj

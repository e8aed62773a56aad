/*
 * Brings the publisher services up and then serves as the static access point to them. Awake files
 * data assets, remote databases and services in that order, then starts the readiness wait; Start
 * schedules the registration calls that follow a second later. The wait ends in OnKernelLoaded,
 * whether the services became ready or the time ran out. The tables, the ready flag and the
 * retriever are static, so Awake resets them and OnDestroy clears them only for the kernel that is
 * current. Logging shortcuts look their link up among the filed services on each call and do
 * nothing when it is absent.
 */
#include "kernel/kernel.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "kernel/device.h"
#include "kernel/network.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_settings.h"
#include "kernel/ui_debug_log.h"
#include "kernel/url_query.h"

namespace oj {
namespace {

constexpr float kWindowSeconds = 5;    // readiness windows of game time
constexpr int kFirstLoggedWindow = 3;  // from this window on the blocking service is named
constexpr int kTimeOutWindow = 6;      // about 30 s
// At a steady 60 frames per second this is one report in 5 minutes; the interval follows the frame
// rate, not the clock.
constexpr std::uint64_t kFpsEveryFrames = 18000;
constexpr float kConsentRecheckSeconds = 0.1f;

std::string FullName(const TypeInfo& t) { return "oj." + t.name; }

}  // namespace

// ---- Wake and start ---------------------------------------------------------------------------

void Kernel::Awake() {
  // The newest kernel to wake takes over the static pointer; OnDestroy compares against it.
  kernel = this;
  // Only the kernel's own object outlives the scene: taken out from under the scene's root, it
  // does not carry the rest of the scene (a test scene's panels) along.
  if (transform().parent()) transform().SetParent(nullptr, true);
  engine().DontDestroyOnLoad(&gameObject());
  engine().system<ServicePump>();
  ready_ = false;

  if (!appOpenCount.HasKey()) Prefs::SetInt(appOpenCount.name(), 0);
  appOpenCount.SetValue(appOpenCount.Value() + 1);

  // These hooks run before any service is filed in this Awake, so they cannot count on Resolve
  // finding one.
  for (auto* hook : gameObject().GetComponents<OnServiceLoadingScript>()) hook->Register();

  // The table is static and may still hold entries of an earlier kernel, which would trip the
  // duplicate check below.
  dict_.clear();
  for (auto& asset : databases) {
    if (!asset) continue;
    const TypeInfo* type = &asset->Meta();
    // Assets are keyed by the address of their exact type, so a second one of the same type would
    // make GetDatabase ambiguous. Empty slots in the scene list are skipped.
    if (dict_.count(type)) throw std::logic_error("Kernel: two data assets of type " + type->name);
    dict_[type] = asset;
  }

  // Needs dict_ filled, because a remote database is tied to the local asset of its type.
  RegisterRemoteDatabases();

  // When the remote side is not up yet, the databases are registered and loaded a second time once
  // it reports, whatever result it reports.
  if (!FireBaseLink::FireBaseRemoteReady)
    SharedRemoteConfigController::OnInitialized.Action().Connect(this, [this](bool) { RegisterRemoteDatabases(); });
  SharedRemoteConfigController::OnInitialized.Action().Connect(this,
                                                               [this](bool finish) { OnFireBaseInitialized(finish); });

  services_.clear();
  for (BaseService* service : gameObject().GetComponentsInChildren<BaseService>(false)) {
    // The filing type comes from GetThisType, which may differ from the service's own Meta type
    // named in the log; Resolve compares against the filing type.
    const TypeInfo& type = service->GetThisType();
    Log(FullName(service->Meta()));
    for (auto& [filed, other] : services_)
      if (filed == &type) throw std::logic_error("Kernel: two services filed under " + type.name);
    // Filed before ForceInit, so during its own initialisation a service can already find itself
    // and those filed earlier, but not the ones that come later.
    services_.emplace_back(&type, Ref<BaseService>(service));
    service->ForceInit();
  }

  LoadParameterValueRetriever();
  Run(ReadinessWait());
}

void Kernel::RegisterRemoteDatabases() {
  // This method can run twice, so the table is rebuilt from nothing.
  remoteDict_.clear();
  for (auto& entry : remoteDatabases) {
    if (!entry) continue;
    const TypeInfo& type = entry->GetDatabaseType();
    auto it = dict_.find(&type);
    // A remote database without a local asset is a setup error, since there would be nothing to
    // fall back on.
    if (it == dict_.end())
      throw std::logic_error("Kernel: the remote database for " + type.name + " has no registered data asset");
    entry->Register(it->second);
    entry->LoadRemote();
    remoteDict_[&type] = entry;
    if (entry->GetDatabase()) OnUpdateRemote(type);
  }
}

void Kernel::LoadParameterValueRetriever() {
  // The first component that implements the interface wins. The result replaces whatever was set
  // before, and with no match the retriever becomes null, so the dummy answers.
  ILogParameterValueRetriever* found = nullptr;
  if (parameterValueRetriever) {
    for (auto& c : parameterValueRetriever->components())
      if (auto* r = dynamic_cast<ILogParameterValueRetriever*>(c.get())) {
        found = r;
        retrieverOwner_ = c.get();
        retrieverIsComponent_ = true;
        break;
      }
  }
  retriever_ = found;
  if (!found) retrieverIsComponent_ = false;
  if (!found) Log("current game doesn't have CustomParameterRetriever'");
}

ILogParameterValueRetriever& Kernel::ParameterValueRetriever() {
  static DummyLogParameterValueRetriever dummy;
  // A retriever that is a component is used only while its Ref still holds it. One that is not a
  // component has no such check, so its owner must keep it alive or set null before destroying it.
  if (retriever_ && (!retrieverIsComponent_ || retrieverOwner_)) return *retriever_;
  return dummy;
}

void Kernel::SetParameterValueRetriever(ILogParameterValueRetriever* retriever) {
  retriever_ = retriever;
  // Casting null gives null, so passing null here brings the dummy back.
  retrieverOwner_ = dynamic_cast<Component*>(retriever);
  retrieverIsComponent_ = retrieverOwner_.get() != nullptr;
}

void Kernel::Start() {
  // Integer division drops the remainder: 3900 MB gives 3, which SegmentFor places in
  // mid_range_low, while 7800 MB gives 7 and high_end.
  ram = Device::Current().SystemMemoryMegabytes() / 1000;
  segment = SegmentFor(ram);
  Run(RegisterServices());
}

DeviceSegment Kernel::SegmentFor(int r) {
  if (r <= 2) return DeviceSegment::low_end;
  if (r <= 4) return DeviceSegment::mid_range_low;
  if (r <= 6) return DeviceSegment::mid_range_high;
  return DeviceSegment::high_end;
}

Routine Kernel::RegisterServices() {
  co_await Seconds(1);
  for (auto& [type, service] : services_)
    if (service) service->CheckRegister();
  // fireBase is a scene reference of its own, so it is reached here even when it was not filed
  // among the services.
  if (fireBase) fireBase->CheckRegister();
}

void Kernel::OnDestroy() {
  // A kernel that has been replaced must not wipe the static state its successor now uses.
  if (kernel != this) return;
  kernel = nullptr;
  ready_ = false;
  services_.clear();
  dict_.clear();
  remoteDict_.clear();
  retriever_ = nullptr;
  retrieverOwner_.reset();
  retrieverIsComponent_ = false;
  KernelLoaded.Destroy();
}

// ---- Readiness ----------------------------------------------------------------------------------

Routine Kernel::ReadinessWait() {
  ready_ = false;
  float t = 0;
  int n = 0;
  // Gives the services one frame before the first check.
  co_await NextFrame();
  for (;;) {
    bool ready = CheckReady(false, false);
    t += time().delta;
    // Time adds up only until it passes 5 s, then starts over and counts one window. Windows 3 to
    // 5 name the blocking service on the debug log; window 6, at about 30 s, also sends the
    // analytics event and gives up.
    if (t > kWindowSeconds && !ready) {
      t = 0;
      ++n;
      if (n >= kFirstLoggedWindow) ready = CheckReady(true, false);
      if (n >= kTimeOutWindow) {
        CheckReady(true, true);
        LogError("time out CheckService ready");
        _timeOut = true;
        break;
      }
    }
    if (ready) break;
    co_await NextFrame();
  }
  Log("[vessa check iron source] - Kernel is ready!!");
  // Set after a time-out as well, so IsReady does not prove that the services are initialised;
  // timedOut tells the two cases apart.
  ready_ = true;
  OnKernelLoaded();
}

// Walks the services in filing order and stops at the first one not initialised, so a call names
// at most one blocker. References that have gone empty are skipped, and an empty list counts as
// ready.
bool Kernel::CheckReady(bool log, bool logFirebase) {
  for (auto& [type, service] : services_) {
    if (!service || service->Initialized()) continue;
    if (log) UIDebugLog::Log(FullName(*type) + " is not ready " + type->name);
    if (logFirebase)
      if (auto* fb = Firebase()) fb->LogEvent("service_not_ready", {LogParameter("name", type->name)});
    return false;
  }
  return true;
}

void Kernel::OnKernelLoaded() {
  // Subscribers run first, then the hooks, then the connectivity check. Code that subscribes after
  // this point is not called by this load, so it should look at IsReady first.
  if (KernelLoaded.HasSubscribers()) KernelLoaded.Invoke();
  KernelLoaded.Destroy();
  for (auto* hook : gameObject().GetComponents<OnServiceLoadedScript>()) hook->Register();
  if (autoCheckInternet) CheckConnectInternet();
  UIDebugLog::Log("Kernel loaded!");
}

void Kernel::OnFireBaseInitialized(bool finish) {
  // The stored flag limits these properties to one sending across launches. It is set only after a
  // link was found, so a missing link leaves the next signal free to try again.
  if (!finish || _logSystemState.Value() != 0) return;
  FireBaseLink* fb = Firebase();
  if (!fb) return;
  _logSystemState.SetValue(1);
  fb->SetUserProperty("system_memory", std::to_string(ram));
  fb->SetUserProperty("device_segment", EnumName(segment));
}

void Kernel::CheckConsent() {
  Kernel* k = kernel;
  // Without a time-out the normal wait is still running or ended well, and there is nothing to
  // repeat.
  if (!k || !k->_timeOut) return;
  ready_ = false;
  // Stops a recheck already under way, so repeated calls do not stack up loops.
  if (k->consentCheck_) k->StopRoutine(k->consentCheck_);
  k->consentCheck_ = k->Run(k->RecheckUntilReady());
}

// Has no time limit and changes only the ready flag: KernelLoaded and the after-load hooks do not
// run again.
Routine Kernel::RecheckUntilReady() {
  for (;;) {
    ready_ = CheckReady(false, false);
    if (ready_) break;
    co_await Seconds(kConsentRecheckSeconds);
  }
  consentCheck_ = 0;
}

// ---- Frame statistic --------------------------------------------------------------------------

int Kernel::FpsValue(double fps) { return static_cast<int>(fps) / 3 * 3; }

void Kernel::Update() {
  // Moves a tenth of the way towards the newest frame time, so a single slow frame barely shifts
  // the average. Unscaled time keeps a pause or slow motion out of it.
  _deltaTime += (time().unscaledDelta - _deltaTime) * 0.1f;
  // The test for a positive average also guards the division below.
  if (time().frame % kFpsEveryFrames != 0 || !ready_ || _deltaTime <= 0) return;
  auto* fb = dynamic_cast<FireBaseLink*>(fireBase.get());
  if (!fb) return;
  // An average of 0.0169 s is 59.2 frames per second, cut to 59 and reported as 57.
  fb->LogEvent("statistics", {LogParameter("fps_value", std::to_string(FpsValue(1.0 / _deltaTime)))});
}

// ---- Lookups and shortcuts --------------------------------------------------------------------

FireBaseLink* Kernel::Firebase() {
  // The scene reference comes first, so the link is found even when that service is not filed.
  if (kernel)
    if (auto* fb = dynamic_cast<FireBaseLink*>(kernel->fireBase.get())) return fb;
  return FindLink<FireBaseLink>();
}

void Kernel::LogFirebase(const std::string& eventName) {
  if (auto* fb = FindLink<FireBaseLink>()) fb->LogEvent(eventName);
}

void Kernel::LogFirebase(const std::string& eventName, const std::vector<LogParameter>& logs) {
  if (auto* fb = FindLink<FireBaseLink>()) fb->LogEvent(eventName, logs);
}

void Kernel::LogAppFlyer(const std::string& eventName) {
  if (auto* af = FindLink<AppFlyerLink>()) af->SendEvent(eventName, {});
}

void Kernel::LogAppFlyer(const std::string& eventName, const std::vector<LogParameter>& logs) {
  std::map<std::string, std::string> values;
  for (auto& p : logs) {
    // A map holds one value per key, so a repeated key drops the whole event with an error instead
    // of losing one of the values.
    if (!values.emplace(p.stringKey, p.ValueText()).second) {
      LogError("Kernel.LogAppFlyer: the key " + p.stringKey + " is given twice for " + eventName);
      return;
    }
  }
  if (auto* af = FindLink<AppFlyerLink>()) af->SendEvent(eventName, values);
}

void Kernel::LogInterstitial(const std::string& placementName) { LogInterstitial(placementName, {}); }

void Kernel::LogInterstitial(const std::string& placementName, const std::vector<LogParameter>& logs) {
  std::vector<LogParameter> list = logs;
  ILogParameterValueRetriever& r = ParameterValueRetriever();
  // These keys are added to the caller's own parameters. A caller that already passes placement,
  // level or mode creates a duplicate, and LogAppFlyer then refuses the event.
  list.emplace_back("placement", placementName);
  list.emplace_back("level", r.LevelDisplay());
  list.emplace_back("mode", r.Mode());
  LogFirebase("show_interstitial", list);
  // Added after the Firebase call, so only the AppFlyer event carries it.
  list.emplace_back("af_adrev_ad_type", "show_interstitial");
  LogAppFlyer("af_ad_view", list);
  LogAppFlyer("show_interstitial");
}

void Kernel::LogStartVideo(const std::string& placementName) {
  LogFirebase("show_video", {LogParameter("placement", placementName)});
  LogAppFlyer("show_video", {LogParameter("placement", placementName), LogParameter("af_adrev_ad_type", "video")});
}

void Kernel::LogShowVideo(const std::string& placementName) {
  LogFirebase("show_video", {LogParameter("placement", placementName)});
}

void Kernel::LogStartTutorial(int tutIndex) {
  // A negative index means the tutorial as a whole: -1 gives "start_tutorial" and 2 gives
  // "start_tutorial_2".
  std::string name = tutIndex < 0 ? "start_tutorial" : "start_tutorial_" + std::to_string(tutIndex);
  LogFirebase(name);
  LogAppFlyer(name);
}

void Kernel::LogFinishTutorial(int tutIndex) {
  // Numbered steps return early; only finishing the whole tutorial, with a negative index, lets
  // banners start.
  if (tutIndex >= 0) {
    std::string name = "finish_tutorial_" + std::to_string(tutIndex);
    LogFirebase(name);
    LogAppFlyer(name);
    return;
  }
  LogFirebase("finish_tutorial");
  LogAppFlyer("finish_tutorial");
  if (auto* ads = FindLink<AdsLink>()) ads->StartEnableBanner();
  Log("LogFinishTutorial");
}

// ---- Connectivity -----------------------------------------------------------------------------

bool Kernel::IsInternetConnection() { return Device::Current().InternetReachable(); }

void Kernel::StartCheckConnectInternet() {
  if (kernel) kernel->CheckConnectInternet();
}

void Kernel::CheckConnectInternet() {
  if (IsInternetConnection()) {
    WaitCheckInternet();
    return;
  }
  // Losing the connection ends the polling. It resumes only when CheckConnectInternet is called
  // again and finds a connection.
  if (waitCheckInternet_) StopRoutine(waitCheckInternet_);
  waitCheckInternet_ = 0;
  if (OnInternetDisconnected.HasSubscribers()) OnInternetDisconnected.Raise();
}

void Kernel::WaitCheckInternet() {
  // At most one poll is pending, so calling CheckConnectInternet repeatedly does not multiply the
  // timers.
  if (waitCheckInternet_) return;
  auto gap = RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30);
  // A configured gap of zero or less turns polling off; the default is 30 seconds.
  if (gap <= 0) return;
  waitCheckInternet_ = Run(PollAfter(static_cast<float>(gap)));
}

Routine Kernel::PollAfter(float seconds) {
  co_await Seconds(seconds);
  // Cleared before the check, because WaitCheckInternet returns at once while an id is set and the
  // polling would end after one round.
  waitCheckInternet_ = 0;
  CheckConnectInternet();
}

// ---- Developer tools --------------------------------------------------------------------------

void Kernel::ShowWindow(DiagnosticsLink::Window kind, Ref<Component>& kept) {
  DiagnosticsLink* tools = DiagnosticsLink::Installed();
  if (!tools) {
    LogWarning("Kernel: this build has no developer windows");
    return;
  }
  // A window that is already live is used first, then the one kept from an earlier call; a new
  // object is created only when both are absent.
  Component* window = tools->LiveWindow(kind);
  if (!window) {
    if (!kept) {
      GameObject* o = engine().CreateObject(kind == DiagnosticsLink::Window::SdkLog ? "OnScreenDebugLog"
                                                                                    : "OnScreenDebugLogForUIDebugLog");
      engine().DontDestroyOnLoad(o);
      kept = tools->AddWindow(kind, *o);
    }
    window = kept.get();
  }
  if (!window) return;
  tools->MarkShown(kind, *window);
  window->gameObject().SetActive(true);
}

void Kernel::AddOnScreenDebugLog() {
  if (kernel) kernel->ShowWindow(DiagnosticsLink::Window::SdkLog, kernel->onScreenDebugLog);
}

void Kernel::AddOnScreenDebugLog2() {
  if (kernel) kernel->ShowWindow(DiagnosticsLink::Window::UiLog, kernel->onScreenDebugLog2);
}

void Kernel::ShowSdkInfo() {
  if (auto* tools = DiagnosticsLink::Installed()) tools->ShowSdkInfo();
}

std::string Kernel::HelpAndSupportAddress() {
  std::string host = ServiceSettings::Text("helpUrl");
  // The empty result tells OpenHelpAndSupport that no page is configured.
  if (host.empty()) return {};
  while (!host.empty() && host.back() == '/') host.pop_back();
  auto* fb = FindLink<FireBaseLink>();
  auto* af = FindLink<AppFlyerLink>();
  Device& device = Device::Current();
  // A missing link leaves its value empty, but the key still goes into the list.
  return WithQuery(host + "/home", {{"bundle_id", device.ApplicationIdentifier()},
                                    {"platform", "android"},
                                    {"user_id", af ? af->CustomerUserId() : std::string()},
                                    {"fb_analytics_instance_id", fb ? fb->AnalyticsInstanceId() : std::string()},
                                    {"fb_instance_id", fb ? fb->FirebaseInstanceId() : std::string()},
                                    {"af_user_id", af ? af->GetUserId() : std::string()},
                                    {"app_version", device.ApplicationVersion()}});
}

void Kernel::OpenHelpAndSupport() {
  std::string address = HelpAndSupportAddress();
  if (address.empty()) {
    LogWarning("Kernel: no help page is set (helpUrl in services.json)");
    return;
  }
  Device::Current().OpenURL(address);
}

}  // namespace oj

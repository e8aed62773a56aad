#pragma once
// The one service host of the publisher layer. Its component sits on an object of the first
// scene, with the publisher services on that object and below it. When it wakes it files every
// service under its type, registers the data assets and remote databases and starts waiting;
// 1 s of game time after its start it calls Register on every service. It is ready when every
// service reports Initialized, or after about 30 s; then KernelLoaded fires once, the after-load
// hooks run, connectivity polling starts when enabled, and every KernelLoadedView goes on.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "kernel/actions.h"
#include "kernel/base_service.h"
#include "kernel/log_parameter.h"
#include "kernel/log_parameter_retriever.h"
#include "kernel/player_prefs.h"
#include "kernel/remote_database.h"
#include "kernel/service_links.h"

namespace oj {

OJ_ENUM(DeviceSegment, low_end = 0, mid_range_low = 1, mid_range_high = 2, high_end = 3)

class Kernel : public Behaviour {
 public:
  DESCRIBE(Kernel, Behaviour,
           Optional(fireBase, databases, remoteDatabases, autoCheckInternet, parameterValueRetriever))

  // ---- Process-wide state ----
  static inline Kernel* kernel = nullptr;
  // Fires once when the kernel becomes ready, then is emptied.
  static inline BaseAction<> KernelLoaded;
  static inline Signal<> OnInternetDisconnected;
  // Raised by the no-internet panel: true when it shows, false when it closes.
  static inline Signal<bool> NeedPauseGame;
  static inline PlayerPrefInt appOpenCount{"VESSA_APP_OPEN_COUNT"};
  static inline DeviceSegment segment = DeviceSegment::low_end;
  static inline int ram = 0;  // whole thousands of megabytes of system memory

  static bool IsReady() { return ready_; }

  // The service filed under exactly T; when none, ResolveDirty<T>().
  template <class T>
  static T* Resolve();
  // The first filed service, in filing order, whose filed type is T or a base of T, when it is a T.
  template <class T>
  static T* ResolveDirty();
  // The first filed service that implements the interface L (the links to the floors above).
  template <class L>
  static L* FindLink();
  // The remote copy of the database filed for T when one exists, else the data asset filed under T.
  template <class T>
  static std::shared_ptr<T> GetDatabase();
  // The first entry of this kernel's databases that is a T.
  template <class T>
  std::shared_ptr<T> FindDatabase() const;

  static const std::vector<std::pair<const TypeInfo*, Ref<BaseService>>>& Services() { return services_; }

  static ILogParameterValueRetriever& ParameterValueRetriever();
  static void SetParameterValueRetriever(ILogParameterValueRetriever* retriever);

  // ---- Shortcuts for the ads and analytics layers ----
  static void LogFirebase(const std::string& eventName);
  static void LogFirebase(const std::string& eventName, const std::vector<LogParameter>& logs);
  static void LogAppFlyer(const std::string& eventName);
  static void LogAppFlyer(const std::string& eventName, const std::vector<LogParameter>& logs);
  static void LogInterstitial(const std::string& placementName);
  static void LogInterstitial(const std::string& placementName, const std::vector<LogParameter>& logs);
  static void LogStartVideo(const std::string& placementName);
  static void LogShowVideo(const std::string& placementName);
  static void LogStartTutorial(int tutIndex);
  static void LogFinishTutorial(int tutIndex);

  // ---- Connectivity ----
  static bool IsInternetConnection();
  static void StartCheckConnectInternet();
  void CheckConnectInternet();
  void WaitCheckInternet();
  bool pollPending() const { return waitCheckInternet_ != 0; }

  // ---- Developer tools ----
  static void AddOnScreenDebugLog();
  static void AddOnScreenDebugLog2();
  static void ShowSdkInfo();
  static void OpenHelpAndSupport();
  // The address OpenHelpAndSupport opens.
  static std::string HelpAndSupportAddress();
  // After a time-out: waits again, every 0.1 s, until every service is initialised.
  static void CheckConsent();

  // The device segment for whole thousands of megabytes.
  static DeviceSegment SegmentFor(int thousandsOfMegabytes);
  // The reported frame rate: whole frames per second, down to a multiple of 3.
  static int FpsValue(double framesPerSecond);

  bool timedOut() const { return _timeOut; }

  // Scene data.
  Ref<BaseService> fireBase;  // the Firebase service
  std::vector<std::shared_ptr<DataAsset>> databases;
  std::vector<Ref<BaseRemoteDatabaseScript>> remoteDatabases;
  bool autoCheckInternet = false;           // poll connectivity once loaded
  Ref<GameObject> parameterValueRetriever;  // carries an ILogParameterValueRetriever, or empty

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  virtual void LoadParameterValueRetriever();
  // A remote database already held data when it was registered.
  virtual void OnUpdateRemote(const TypeInfo& type) { (void)type; }
  virtual void OnKernelLoaded();

 private:
  void RegisterRemoteDatabases();
  void OnFireBaseInitialized(bool finish);
  bool CheckReady(bool log, bool logFirebase);
  Routine RegisterServices();
  Routine ReadinessWait();
  Routine PollAfter(float seconds);
  Routine RecheckUntilReady();
  static FireBaseLink* Firebase();
  void ShowWindow(DiagnosticsLink::Window kind, Ref<Component>& kept);

  static inline bool ready_ = false;
  static inline std::vector<std::pair<const TypeInfo*, Ref<BaseService>>> services_;
  static inline std::map<const TypeInfo*, std::shared_ptr<DataAsset>> dict_;
  static inline std::map<const TypeInfo*, Ref<BaseRemoteDatabaseScript>> remoteDict_;
  static inline ILogParameterValueRetriever* retriever_ = nullptr;
  static inline Ref<Component> retrieverOwner_;  // the component behind retriever_, when it is one
  static inline bool retrieverIsComponent_ = false;

  float _deltaTime = 0;  // smoothed real frame time, seconds
  PlayerPrefInt _logSystemState{"logSystemState"};
  bool _timeOut = false;
  Ref<Component> onScreenDebugLog;
  Ref<Component> onScreenDebugLog2;
  RoutineId waitCheckInternet_ = 0;
  RoutineId consentCheck_ = 0;
};

template <class T>
T* Kernel::Resolve() {
  const TypeInfo& want = T::StaticType();
  for (auto& [type, service] : services_) {
    if (type != &want) continue;
    if (!service) return nullptr;
    T* t = dynamic_cast<T*>(service.get());
    if (!t) throw std::logic_error("Kernel: the service filed under " + want.name + " is not one");
    return t;
  }
  return ResolveDirty<T>();
}

template <class T>
T* Kernel::ResolveDirty() {
  const TypeInfo& want = T::StaticType();
  for (auto& [type, service] : services_)
    if (want.IsA(*type)) return dynamic_cast<T*>(service.get());
  return nullptr;
}

template <class L>
L* Kernel::FindLink() {
  for (auto& [type, service] : services_)
    if (auto* l = dynamic_cast<L*>(service.get())) return l;
  return nullptr;
}

template <class T>
std::shared_ptr<T> Kernel::GetDatabase() {
  const TypeInfo& want = T::StaticType();
  if (auto it = remoteDict_.find(&want); it != remoteDict_.end() && it->second)
    if (auto db = it->second->GetDatabase()) return std::dynamic_pointer_cast<T>(db);
  if (auto it = dict_.find(&want); it != dict_.end()) return std::dynamic_pointer_cast<T>(it->second);
  return nullptr;
}

template <class T>
std::shared_ptr<T> Kernel::FindDatabase() const {
  for (auto& d : databases)
    if (auto t = std::dynamic_pointer_cast<T>(d)) return t;
  return nullptr;
}

}  // namespace oj

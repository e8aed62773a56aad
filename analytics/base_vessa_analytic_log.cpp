/*
 * Sends a record as one analytics event and, on request, as an attribution copy. Post is the
 * centre: it asks the record for its parameters, adds the connection type and the extras, and
 * hands the same list to both platforms and to the on-screen window. While
 * VessaAnalyticTracker::FirebaseReady is false it queues the record instead and leaves its
 * parameters unbuilt. Records meant for attribution alone use neither the flag nor the queue.
 */
#include "analytics/base_vessa_analytic_log.h"

#include "analytics/vessa_analytic_tracker.h"
#include "analytics/vessa_tracking_helper.h"
#include "engine/core/log.h"
#include "kernel/device.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/sdks.h"

namespace oj {

network_connect_type BaseVessaAnalyticLog::GetConnectionType() {
  // The desktop build reaches the network through a local-area network or not at all.
  return Device::Current().InternetReachable() ? network_connect_type::wifi : network_connect_type::none;
}

bool BaseVessaAnalyticLog::IsInternetConnection() { return Device::Current().InternetReachable(); }

void BaseVessaAnalyticLog::OnScreenLog(const std::string& eventName, const Vessa::LogParameters& list) {
  if (!onScreenLogWindow) return;
  std::string text = "LogEvent: " + eventName + "\t ";
  for (size_t i = 0; i < list.size(); ++i) text += (i ? "-" : "") + list[i].GetDisplayMinify();
  onScreenLogWindow(text);
}

void BaseVessaAnalyticLog::Post(bool logAf, int debugLog) {
  std::optional<Vessa::LogParameters> own;
  if (VessaAnalyticTracker::FirebaseReady) {
    own = GetParameters();
    if (!own) own.emplace();
    // Additions go into a copy, so the debug echo further down shows only the record's own
    // parameters.
    Vessa::LogParameters working = *own;
    working.emplace_back("network_connect_type", EnumName(GetConnectionType()));
    if (_extra) working.insert(working.end(), _extra->begin(), _extra->end());
    std::vector<platform::AnalyticsParam> params;
    params.reserve(working.size());
    for (auto& p : working) params.push_back(p.Param);
    platform::Sdks::Analytics().LogEvent(EventName(), params);
    if (logAf) LogAf(working);
    OnScreenLog(EventName(), working);
  } else {
    OnScreenLog(
        "firebase_not_ready",
        {Vessa::LogParameter("message", "Firebase not ready : VessaAnalyticTracker.FirebaseReady, push to queued")});
    // The queue holds just the record, so the attribution choice has to travel inside it until the
    // next post.
    PostAf = logAf;
    if (auto self = weak_from_this().lock())
      VessaTrackingHelper::NotReadyQueues.push_back(self);
    else
      LogError("Vessa record " + EventName() + " is not shared and cannot wait for the analytics platform");
  }
  // A queued record has no list yet, so its echo is the event name alone.
  if (debugLog > 0) {
    std::string text = "Log: " + EventName() + "\n";
    if (own)
      for (size_t i = 0; i < own->size(); ++i) text += (i ? "\n" : "") + (*own)[i].GetDisplay();
    Log("Vessa " + text);
    if (debugLog == 2) UIDebugLog::LogError(text, true, LogType::Service);
    if (debugLog == 1) UIDebugLog::LogError(text, false, LogType::Service);
  }
}

// Keeps the first value of each name: a=1, b=2, a=3 goes out as a=1, b=2. Post puts the record's
// own parameters first, so an extra with the same name does not replace them in this copy.
void BaseVessaAnalyticLog::LogAf(const Vessa::LogParameters& list) {
  platform::TextPairs values;
  for (auto& p : list) {
    bool seen = false;
    for (auto& [k, v] : values) seen = seen || k == p.stringKey;
    if (!seen) values.emplace_back(p.stringKey, p.GetValueAsString());
  }
  platform::Sdks::Attribution().SendEvent(EventName(), values);
}

void BaseVessaAnalyticLogAppflyer::Post() {
  platform::Sdks::Attribution().SendEvent(EventName(), GetParameters());
  std::string joined;
  auto again = GetParameters();
  for (size_t i = 0; i < again.size(); ++i) joined += (i ? "-" : "") + again[i].first + ":" + again[i].second;
  if (BaseVessaAnalyticLog::onScreenLogWindow)
    BaseVessaAnalyticLog::onScreenLogWindow("LogEvent:" + EventName() + "\t " + joined);
  UIDebugLog::Log(EventName() + joined, false, LogType::Service);
}

}  // namespace oj

#pragma once
// Whether the internet can be reached, judged locally: a network interface that is up with a
// routable address and a default route through it. The check reads only local state, never
// blocks and sends nothing, so it may run every frame; it cannot tell a captive portal or a
// dead upstream from a working line.
#include <optional>

namespace oj::platform {

enum class Reachability {
  NotReachable,
  CarrierData,       // through a mobile-data interface
  LocalAreaNetwork,  // through wired or wireless local network
};

Reachability InternetReachability();

// Fixes the answer for tests and playtests; nullopt returns to the real check.
void OverrideReachability(std::optional<Reachability> answer);

}  // namespace oj::platform

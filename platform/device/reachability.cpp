/*
 * Decides from local Linux state whether a network path out exists and of which kind.
 * InternetReachability first honours an answer fixed by OverrideReachability; otherwise it walks
 * the interface addresses and keeps those that are running, routable and, where the routing tables
 * can be read, on an interface with a default route. The survivors are sorted by interface name
 * into mobile data or local network. Apart from the override nothing is remembered between calls.
 */
#include "platform/device/reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace oj::platform {

namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP in /proc/net/route

// Holds the fixed answer for the whole process; an empty optional means the real check runs.
std::optional<Reachability>& Override() {
  static std::optional<Reachability> answer;
  return answer;
}

bool Routable(const sockaddr* a) {
  if (a->sa_family == AF_INET) {
    std::uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr);
    bool linkLocal = (ip >> 16) == 0xA9FE;  // 169.254/16
    bool loopback = (ip >> 24) == 127;
    return ip != 0 && !linkLocal && !loopback;
  }
  if (a->sa_family == AF_INET6) {
    const auto& ip = reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
  }
  return false;
}

// Interfaces that carry a default route; nullopt when the routing tables cannot be read.
std::optional<std::set<std::string>> DefaultRouteInterfaces() {
  std::set<std::string> names;
  bool readAny = false;
  if (std::ifstream v4("/proc/net/route"); v4) {
    readAny = true;
    std::string line;
    std::getline(v4, line);  // header
    while (std::getline(v4, line)) {
      std::istringstream in(line);
      std::string iface, destination, gateway;
      unsigned flags = 0;
      in >> iface >> destination >> gateway >> std::hex >> flags;
      // The flags column is hexadecimal: 0003 has the up bit set. A line that fails to parse
      // leaves flags at 0 and is skipped.
      if (destination == "00000000" && (flags & kRouteUp)) names.insert(iface);
    }
  }
  if (std::ifstream v6("/proc/net/ipv6_route"); v6) {
    readAny = true;
    std::string destination, prefix, source, sourcePrefix, next, metric, refs, use, flags, iface;
    while (v6 >> destination >> prefix >> source >> sourcePrefix >> next >> metric >> refs >> use >> flags >> iface) {
      if (destination == std::string(32, '0') && prefix == "00" && iface != "lo") names.insert(iface);
    }
  }
  // An empty set and nullopt differ: the first rules out every interface, the second makes the
  // caller skip the route test.
  if (!readAny) return std::nullopt;
  return names;
}

bool IsMobileData(const std::string& name) {
  for (const char* prefix : {"wwan", "rmnet", "ppp", "ccmni"}) {
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace

Reachability InternetReachability() {
  // Tests whether an answer is present, not its value, so a fixed NotReachable also counts.
  if (Override()) return *Override();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::NotReachable;
  auto routes = DefaultRouteInterfaces();
  Reachability best = Reachability::NotReachable;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || !i->ifa_name) continue;
    unsigned flags = i->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    if (!Routable(i->ifa_addr)) continue;
    std::string name = i->ifa_name;
    // With wwan0 listed before wlan0, best becomes CarrierData and is then replaced; the break
    // still passes through freeifaddrs.
    if (routes && !routes->count(name)) continue;
    // A local network is preferred over mobile data, as phones do.
    if (!IsMobileData(name)) {
      best = Reachability::LocalAreaNetwork;
      break;
    }
    best = Reachability::CarrierData;
  }
  freeifaddrs(list);
  return best;
}

void OverrideReachability(std::optional<Reachability> answer) { Override() = answer; }

}  // namespace oj::platform

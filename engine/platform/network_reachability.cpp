/*
 * Reports whether the machine has a usable network, from an atomic override if one is set and
 * otherwise by walking the system's interfaces on each call.
 */
#include "engine/platform/network_reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

// -1: no override; otherwise the overriding state.
std::atomic<int> s_override{-1};

// One interface that is up, running and has an IPv4 or IPv6 address is enough, and the walk stops
// there. A failed query counts as not reachable.
Reachability QueryDevice() {
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  bool connected = false;
  for (const ifaddrs* i = interfaces; i && !connected; i = i->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is checked before its
    // family is read.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
    const bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    const int family = i->ifa_addr->sa_family;
    connected = running && (family == AF_INET || family == AF_INET6);
  }
  ::freeifaddrs(interfaces);
  return connected ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

}  // namespace

Reachability NetworkReachability::Current() {
  const int overridden = s_override.load();
  // NotReachable is 0 and a valid override, hence the test for >= 0.
  return overridden >= 0 ? static_cast<Reachability>(overridden) : QueryDevice();
}

void NetworkReachability::SetOverride(std::optional<Reachability> state) {
  s_override.store(state ? static_cast<int>(*state) : -1);
}

namespace {

// A stood-in network state goes back to the device's.
const StaticReset kReset{[] { NetworkReachability::SetOverride(std::nullopt); }};

}  // namespace

}  // namespace engine

#pragma once

#include <optional>

namespace engine {

/// How the device could reach the internet, as phones report it.
enum class Reachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

/// The device's internet reachability. On the desktop a network interface that is up and
/// running with an address, other than loopback, counts as a local-area network. Like the
/// phone's own answer it says only that a network is there, not that a server answers.
/// Tests stand in another state with `SetOverride`. Safe to call from any thread.
class NetworkReachability {
 public:
  NetworkReachability() = delete;

  static Reachability Current();
  static bool IsReachable() { return Current() != Reachability::NotReachable; }
  /// `std::nullopt` returns to the device's own state.
  static void SetOverride(std::optional<Reachability> state);
};

}  // namespace engine

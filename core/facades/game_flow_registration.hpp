#pragma once

#include <functional>
#include <utility>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

class YolkriseGameManagerComponent;

/// The hand-over of the game manager to the game flow (gameplay), which runs its
/// routines on it. The game flow installs its receiver; until then the hand-over does
/// nothing.
class GameFlowRegistration {
 public:
  using Receiver = std::function<void(YolkriseGameManagerComponent&)>;

  /// An empty receiver uninstalls it.
  static void Install(Receiver receiver) { s_receiver = std::move(receiver); }
  static void Register(YolkriseGameManagerComponent& manager) {
    if (s_receiver.Get()) s_receiver.Get()(manager);
  }

 private:
  static inline vantrel::runtime::StaticSlot<Receiver> s_receiver;
};

}  // namespace yolkrise

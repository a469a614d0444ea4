#pragma once

#include <vector>

#include "core/game_events/game_event_info.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::runtime {

/// Holds the game-event wirings of a scene object and keeps them registered exactly
/// while the component is enabled.
class GameEventListenerComponent : public VantrelBehaviour {
  ENGINE_COMPONENT("GameEventListenerComponent")
 public:
  std::vector<GameEventInfo> Events;

 protected:
  void OnEnable() override {
    for (auto& info : Events) info.Register();
  }
  void OnDisable() override {
    for (auto& info : Events) info.Unregister();
  }
};

template <class V>
void Fields(V& v, GameEventListenerComponent& c) {
  v("Events", c.Events);
}

}  // namespace vantrel::runtime

#pragma once

#include <vector>

#include "core/game_events/game_event_listener.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel::runtime {

/// A named event as a configuration asset: features raise it with one configuration
/// asset, and listeners wired up in scene data react, so that a scene can answer a
/// feature without code that knows both. Main thread only.
///
/// The listener list lives as long as the asset (the whole run): whoever registers a
/// listener unregisters it before the listener goes away.
class GameEvent : public VantrelConfigAsset {
 public:
  const std::vector<IGameEventListener*>& Listeners() const { return m_listeners; }

  /// Appends the listener; registering it twice makes it called twice.
  void Register(IGameEventListener* listener);
  /// Removes the first registration of the listener.
  void Unregister(IGameEventListener* listener);

  /// Calls every listener, the last registered first. A listener may unregister itself,
  /// or one already called, without another being skipped; one registered during the
  /// raise is not called by it. A listener that throws ends the raise.
  void Raise(VantrelConfigAsset* argument = nullptr);

 private:
  std::vector<IGameEventListener*> m_listeners;  // "_Listeners"
};

/// A game event is a named resource ("Events/FlightsRequestComplete"): features and scene
/// data that load the same path share one event. Its listeners are not data.
template <class V>
void Fields(V& v, GameEvent& event) {
  ConfigAssetFields(v, event);
}

}  // namespace vantrel::runtime

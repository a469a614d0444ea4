#pragma once

#include <memory>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel {

/// Merges remote configuration delivered by the flights into the configuration in use and
/// tells the configuration's observers. Bound in scene data to the flights feature's two
/// game events (`OnFlightsSuccess`, `OnFlightsFail`).
///
/// A delivery is read on a worker thread and applied on the main thread in one step: it is
/// merged into a copy of the configuration, and only a merge without error replaces the
/// configuration in use, so a delivery that does not fit changes nothing and nothing ever
/// reads a half-merged configuration. Deliveries are applied in the order they arrived.
class ConfigManagerComponent final : public runtime::VantrelBehaviour, public runtime::IGameComponent {
  ENGINE_COMPONENT("ConfigManagerComponent")
 public:
  ConfigManagerComponent();

  /// Needs no start-up work.
  engine::Routine InitialiseComponent() override;

  /// The argument of the flights' completion event: an `ObjectVariable` holding the
  /// delivered dictionary. Anything else is ignored.
  void OnFlightsSuccess(runtime::VantrelConfigAsset* argument);
  /// The argument of the flights' failure event: a `StringVariable` with the error text.
  void OnFlightsFail(runtime::VantrelConfigAsset* argument);

  /// The merges in order of arrival: each finished one waits until all before it are applied.
  struct Merges;

 private:
  std::shared_ptr<Merges> m_merges;
};

}  // namespace vantrel

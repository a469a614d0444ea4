#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Sets cross-promotion up at start-up: the preview video player under its own object, then
/// `CrossPromoService` over the feature of the feature list.
class CrossPromoManagerComponent : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("CrossPromoManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  template <class V>
  friend void Fields(V&, CrossPromoManagerComponent&) {}
};

}  // namespace yolkrise

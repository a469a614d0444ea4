#pragma once

#include <cstdint>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Draws the run's multiplier with which the coin count and the scores are held in memory,
/// so that the number a memory scanner finds is not the number the player sees. Initialises
/// first of all ordered components; nothing about the multiplier is stored.
class SecurityManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                 public vantrel::runtime::IGameComponent,
                                 public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("SecurityManagerComponent")
 public:
  /// Draws the multiplier from [_MinRandomRange, _MaxRandomRange) and registers the component
  /// with `SecurityHelper`, in the routine's first and only step.
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::Security;
  }

  /// The multiplier of this run (the name is spelled so); 0 until drawn.
  std::int32_t RandomMultilpier() const { return m_randomMultiplier; }

  /// Scene data: the range of the draw. A bound below 1 counts as 1, because the values are
  /// divided by the multiplier; an empty range gives its lower bound.
  std::int32_t _MinRandomRange = 7;
  std::int32_t _MaxRandomRange = 1000;

 private:
  std::int32_t m_randomMultiplier = 0;
};

template <class V>
void Fields(V& v, SecurityManagerComponent& c) {
  v("_MinRandomRange", c._MinRandomRange);
  v("_MaxRandomRange", c._MaxRandomRange);
}

}  // namespace yolkrise

/*
 * Fills the coin pool in one initialisation step, without suspending.
 */
#include "economy/coins/animated_coin_pool_manager_component.hpp"

namespace yolkrise {

engine::Routine AnimatedCoinPoolManagerComponent::InitialiseComponent() {
  FillInitialPool();
  co_return;
}

}  // namespace yolkrise

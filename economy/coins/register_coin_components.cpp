/*
 * Makes the coin balance manager and the parts of the coin flight known to the engine's component
 * registry. The flight parts are separate components linked by references, from the manager
 * through the handler to the pool, so each is registered by itself.
 */
#include "economy/coins/register_coin_components.hpp"

#include "economy/coins/animated_coin.hpp"
#include "economy/coins/animated_coin_handler.hpp"
#include "economy/coins/animated_coin_manager_component.hpp"
#include "economy/coins/animated_coin_pool_manager_component.hpp"
#include "economy/coins/coin_manager_component.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"

namespace yolkrise::economy {

void RegisterCoinComponents(engine::ComponentRegistry& registry) {
  registry.Register<CoinManagerComponent>();
  registry.Register<AnimatedCoin>();
  registry.Register<AnimatedCoinPoolManagerComponent>();
  registry.Register<AnimatedCoinHandler>();
  registry.Register<AnimatedCoinManagerComponent>();
}

}  // namespace yolkrise::economy

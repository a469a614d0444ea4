#include "economy/coins/register_coin_components.hpp"

#include "economy/coins/coin_manager_component.hpp"
#include "engine/scene/component_registry.hpp"

namespace yolkrise::economy {

void RegisterCoinComponents(engine::ComponentRegistry& registry) { registry.Register<CoinManagerComponent>(); }

}  // namespace yolkrise::economy

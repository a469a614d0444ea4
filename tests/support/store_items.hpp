#pragma once

#include <vector>

#include "engine/loop/world.hpp"
#include "engine/ui/toggle.hpp"

namespace yolkrise::testing {

/// The item toggles of the open skin store's grid, in list order (none while it is closed).
std::vector<engine::ui::Toggle*> StoreItemToggles(engine::World& world);

}  // namespace yolkrise::testing

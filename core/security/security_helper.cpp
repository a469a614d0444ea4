/*
 * Supplies the multiplier of the registered manager, raised to at least 1 so it can be divided by;
 * without a live manager it is 1.
 */
#include "core/security/security_helper.hpp"

#include <algorithm>

#include "core/security/security_manager_component.hpp"

namespace yolkrise {

void SecurityHelper::RegisterManager(SecurityManagerComponent* manager) { s_manager = engine::Ref<SecurityManagerComponent>(manager); }

std::int32_t SecurityHelper::RandomMultiplier() {
  const SecurityManagerComponent* manager = s_manager.Get();
  return manager ? std::max<std::int32_t>(1, manager->RandomMultilpier()) : 1;
}

}  // namespace yolkrise

/*
 * Draws the multiplier once, then registers the component, so the helper first sees it with a
 * value.
 */
#include "core/security/security_manager_component.hpp"

#include <algorithm>

#include "core/security/security_helper.hpp"
#include "engine/math/random.hpp"

namespace yolkrise {

engine::Routine SecurityManagerComponent::InitialiseComponent() {
  const std::int32_t low = std::max<std::int32_t>(1, _MinRandomRange);
  // Bounds of 0 and 5 become 1 and 5; 9 and 3 become 9 and 9.
  const std::int32_t high = std::max<std::int32_t>(low, _MaxRandomRange);
  m_randomMultiplier = engine::Random::Range(low, high);
  SecurityHelper::RegisterManager(this);
  co_return;
}

}  // namespace yolkrise

/*
 * Passes its reference on unchecked, as both registry calls ignore null: Awake adds the entry and
 * OnDestroy removes it.
 */
#include "economy/timed/daily_feature_reset_identity_component.hpp"

#include "economy/timed/daily_feature_reset_registry.hpp"

namespace yolkrise {

void DailyFeatureResetIdentityCompnent::Awake() { DailyFeatureResetRegistry::Register(m_component.Get()); }

void DailyFeatureResetIdentityCompnent::OnDestroy() { DailyFeatureResetRegistry::UnregisterComponent(m_component.Get()); }

}  // namespace yolkrise

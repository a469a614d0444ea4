/*
 * Maps each name to a reference that reads null once its component is destroyed, so a lookup gives
 * a live component or null. The first live holder keeps a name until it unregisters or is
 * destroyed.
 */
#include "economy/timed/daily_feature_reset_registry.hpp"

#include "core/logging/log_utility.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"

namespace yolkrise {

void DailyFeatureResetRegistry::Register(DailyFeatureResetComponent* component) {
  if (!component) return;
  const auto [it, added] = s_components.try_emplace(component->Name(), component);
  if (added) return;
  if (!it->second.Get()) {
    it->second = component;  // the earlier one went without unregistering
    return;
  }
  vantrel::runtime::LogUtility::Error("A daily reset named \"{0}\" is already registered; {1} is left out",
                                    component->Name(), component->Describe());
}

void DailyFeatureResetRegistry::UnregisterComponent(DailyFeatureResetComponent* component) {
  if (!component) return;
  const auto it = s_components.find(component->Name());
  // Comparing the component keeps a duplicate that was left out from removing the first holder's
  // entry when it unregisters itself.
  if (it != s_components.end() && it->second.Get() == component) s_components.erase(it);
}

DailyFeatureResetComponent* DailyFeatureResetRegistry::Find(const std::string& name) {
  const auto it = s_components.find(name);
  return it == s_components.end() ? nullptr : it->second.Get();
}

}  // namespace yolkrise

/*
 * Gives access to the analytics record through one shared adapter reference, which a later
 * Register call replaces.
 */
#include "services/monetisation/analytics/analytics_persistence_utility.hpp"

#include "core/persistence/persistence_service.hpp"
#include "engine/statics/static_reset.hpp"
#include "services/monetisation/analytics/analytics_persistence_manager_adapter_component.hpp"

namespace yolkrise {

void AnalyticsPersistenceUtility::Register(AnalyticsPersistenceManagerAdapterComponent* adapter) { s_adapter = adapter; }

// The pointer leads into the adapter's own record, so it must not outlive the adapter, and changes
// made through it stay unsaved until a save is called.
AnalyticsPersistenceFile* AnalyticsPersistenceUtility::GetAnalyticsPersistenceFile() const {
  AnalyticsPersistenceManagerAdapterComponent* adapter = s_adapter.Get();
  return adapter ? &adapter->PersistenceFile() : nullptr;
}

void AnalyticsPersistenceUtility::SaveAnalyticsPersistenceFile(
    const std::function<void(AnalyticsPersistenceFile&)>& action) const {
  AnalyticsPersistenceManagerAdapterComponent* adapter = s_adapter.Get();
  if (!adapter) return;
  // An empty action is allowed: the record is then saved as it stands.
  if (action) action(adapter->PersistenceFile());
  adapter->Save();
}

namespace {

// The adapter goes with its test's world.
const engine::StaticReset kReset{[] { AnalyticsPersistenceUtility::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise

/*
 * Forwards pool calls to the given manager and answers a null manager with an empty result.
 */
#include "gameplay/pooling/pool_utility.hpp"

#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

// Null can also come from a present manager whose pool is empty and may not grow, so callers must
// check the result.
PoolableObject* PoolUtility::GetPoolableObject(PoolManagerComponent* manager) {
  return manager ? manager->GetPoolableObject() : nullptr;
}

PoolableObject* PoolUtility::GetPoolableObject(PoolManagerComponent* manager, float x, float y) {
  return manager ? manager->GetPoolableObject(x, y) : nullptr;
}

PoolableObject* PoolUtility::GetPoolableObject(PoolManagerComponent* manager, float x, float y, float rotation) {
  return manager ? manager->GetPoolableObject(x, y, rotation) : nullptr;
}

std::int32_t PoolUtility::GetCurrentPoolCount(const PoolManagerComponent* manager) {
  return manager ? manager->GetCurrentPoolCount() : 0;
}

// Points into the manager's own settings, so the pointer must not outlive the manager.
const PoolData* PoolUtility::GetPoolData(const PoolManagerComponent* manager) {
  return manager ? &manager->GetPoolData() : nullptr;
}

}  // namespace yolkrise

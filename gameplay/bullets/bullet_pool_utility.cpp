/*
 * Gives static access to the one registered bullet pool, mostly by passing the stored reference on
 * to the generic pool helpers. The reference is resolved anew on each call, so a new registration
 * counts from the next call on. The pool registers itself during its initialisation, and the
 * static reset clears it.
 */
#include "gameplay/bullets/bullet_pool_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/bullets/bullet_pool_manager_component.hpp"
#include "gameplay/pooling/pool_utility.hpp"

namespace yolkrise {

void BulletPoolUtility::Register(BulletPoolManagerComponent* manager) { s_manager = manager; }

PoolableObject* BulletPoolUtility::GetPoolableObject() { return PoolUtility::GetPoolableObject(s_manager.Get()); }
PoolableObject* BulletPoolUtility::GetPoolableObject(float x, float y) {
  return PoolUtility::GetPoolableObject(s_manager.Get(), x, y);
}
PoolableObject* BulletPoolUtility::GetPoolableObject(float x, float y, float rotation) {
  return PoolUtility::GetPoolableObject(s_manager.Get(), x, y, rotation);
}
std::int32_t BulletPoolUtility::GetCurrentPoolCount() { return PoolUtility::GetCurrentPoolCount(s_manager.Get()); }
const PoolData* BulletPoolUtility::GetPoolData() { return PoolUtility::GetPoolData(s_manager.Get()); }
void BulletPoolUtility::ChangeBulletSkin(std::string_view skinKey) {
  // Checked here because this call goes straight to the manager, while the other operations hand
  // PoolUtility a pointer that may be null.
  if (BulletPoolManagerComponent* manager = s_manager.Get()) manager->ChangeBulletSkin(skinKey);
}

namespace {

// The pool goes with its test's world.
const engine::StaticReset kReset{[] { BulletPoolUtility::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise

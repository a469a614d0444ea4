/*
 * Serves eggs from the registered pools and counts them as laid when asked. The pools are held in
 * static references, so a later registration replaces the earlier one of its kind. Only the
 * overload with an egg index chooses among the pools; the other requests use the plain one, while
 * a skin change goes to all three.
 */
#include "gameplay/eggs/egg_pool_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/eggs/egg_lay_counter.hpp"
#include "gameplay/eggs/egg_pool_manager_component.hpp"
#include "gameplay/eggs/ordered_egg_pool_manager_component.hpp"
#include "gameplay/eggs/special_egg_pool_manager_component.hpp"
#include "gameplay/pooling/pool_utility.hpp"

namespace yolkrise {

void EggPoolUtility::RegisterEggPool(EggPoolManagerComponent* pool) { s_eggPool = pool; }
void EggPoolUtility::RegisterSpecialEggPool(SpecialEggPoolManagerComponent* pool) { s_specialEggPool = pool; }
void EggPoolUtility::RegisterOrderedEggPool(OrderedEggPoolManagerComponent* pool) { s_orderedEggPool = pool; }

PoolableObject* EggPoolUtility::GetPoolableObject() { return PoolUtility::GetPoolableObject(s_eggPool.Get()); }

PoolableObject* EggPoolUtility::GetPoolableObject(float x, float y, bool count) {
  if (count) EggLayCounter::Increment();
  return PoolUtility::GetPoolableObject(s_eggPool.Get(), x, y);
}

PoolableObject* EggPoolUtility::GetPoolableObject(float x, float y, bool count, std::int32_t eggIndex) {
  if (count) EggLayCounter::Increment();
  PoolManagerComponent* pool = s_eggPool.Get();
  OrderedEggPoolManagerComponent* ordered = s_orderedEggPool.Get();
  SpecialEggPoolManagerComponent* special = s_specialEggPool.Get();
  // An available ordered pool wins for every index, and the special pool is tried only for index 0
  // or below. With the ordered pool unavailable and the special one available, index 0 takes a
  // special egg and index 3 a plain one.
  if (ordered && ordered->IsAvailable()) {
    pool = ordered;
  } else if (eggIndex <= 0 && special && special->IsAvailable()) {
    pool = special;
  }
  return PoolUtility::GetPoolableObject(pool, x, y);
}

PoolableObject* EggPoolUtility::GetPoolableObject(float x, float y, float rotation) {
  return PoolUtility::GetPoolableObject(s_eggPool.Get(), x, y, rotation);
}

std::int32_t EggPoolUtility::GetCurrentPoolCount() { return PoolUtility::GetCurrentPoolCount(s_eggPool.Get()); }

const PoolData* EggPoolUtility::GetPoolData() { return PoolUtility::GetPoolData(s_eggPool.Get()); }

void EggPoolUtility::ChangeEggSkins(std::string_view skinKey) {
  // A pool that is not registered is passed over and does not learn of this skin later from here.
  if (EggPoolManagerComponent* pool = s_eggPool.Get()) pool->ChangeEggSkins(skinKey);
  if (SpecialEggPoolManagerComponent* pool = s_specialEggPool.Get()) pool->ChangeEggSkins(skinKey);
  if (OrderedEggPoolManagerComponent* pool = s_orderedEggPool.Get()) pool->ChangeEggSkins(skinKey);
}

// Afterwards the lookups have no pool until the pools register again.
void EggPoolUtility::Reset() {
  s_eggPool.Reset();
  s_specialEggPool.Reset();
  s_orderedEggPool.Reset();
}

namespace {

// The pool goes with its test's world.
const engine::StaticReset kReset{&EggPoolUtility::Reset};

}  // namespace

}  // namespace yolkrise

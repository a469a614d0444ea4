/*
 * Deals the skin's looks out by an egg's place among the pool's objects. A skin without looks
 * turns the pool off and leaves its eggs as they are.
 */
#include "gameplay/eggs/ordered_egg_pool_manager_component.hpp"

#include "core/skins/yolkrise_skinnable_object.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"

namespace yolkrise {

void OrderedEggPoolManagerComponent::RegisterWithFacade() { EggPoolUtility::RegisterOrderedEggPool(this); }

void OrderedEggPoolManagerComponent::ApplySkin(const YolkriseSkinnableObject* skin) {
  m_isAvailable = skin && !skin->OrderedEggAsset.empty();
  if (!m_isAvailable) return;
  m_orderedEggAssets = skin->OrderedEggAsset;
  ReskinEggs();
}

engine::AssetReference OrderedEggPoolManagerComponent::SkinFor(const EggController& egg) const {
  if (m_orderedEggAssets.empty()) return {};
  std::size_t index = 0;
  for (const engine::Ref<PoolableObject>& object : AllObjects()) {
    const PoolableObject* poolable = object.Get();
    const EggController* candidate = poolable ? poolable->GetComponent<EggController>() : nullptr;
    if (!candidate) continue;
    if (candidate == &egg) break;
    ++index;
  }
  // The early return above keeps the divisor from being zero. With three looks, the fifth egg has
  // index 4 and gets look 4 % 3 = 1.
  return m_orderedEggAssets[index % m_orderedEggAssets.size()];
}

}  // namespace yolkrise

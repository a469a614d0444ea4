/*
 * Keeps one look for all eggs of the pool.
 */
#include "gameplay/eggs/egg_pool_manager_component.hpp"

#include "core/skins/yolkrise_skinnable_object.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"

namespace yolkrise {

void EggPoolManagerComponent::RegisterWithFacade() { EggPoolUtility::RegisterEggPool(this); }

void EggPoolManagerComponent::ApplySkin(const YolkriseSkinnableObject* skin) {
  if (!skin) return;
  // Stored before ReskinEggs, which reads it back through SkinFor.
  m_eggAsset = skin->EggAsset;
  ReskinEggs();
}

}  // namespace yolkrise

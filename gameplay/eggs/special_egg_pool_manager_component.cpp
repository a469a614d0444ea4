/*
 * Takes the special look from the skin and re-skins the pool's eggs; the asset is stored before
 * ReskinEggs because SkinFor answers with that member.
 */
#include "gameplay/eggs/special_egg_pool_manager_component.hpp"

#include "core/skins/yolkrise_skinnable_object.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"

namespace yolkrise {

void SpecialEggPoolManagerComponent::RegisterWithFacade() { EggPoolUtility::RegisterSpecialEggPool(this); }

void SpecialEggPoolManagerComponent::ApplySkin(const YolkriseSkinnableObject* skin) {
  m_isAvailable = skin && skin->SpecialEggAsset.RuntimeKeyIsValid();
  if (!m_isAvailable) return;
  m_specialEggAsset = skin->SpecialEggAsset;
  ReskinEggs();
}

}  // namespace yolkrise

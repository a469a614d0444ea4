/*
 * Answers icon requests from the player skin database once start-up has registered it as the
 * loader with SkinPreviewUtility. Both loaders call back before they return, so callers must be
 * ready for the result at once.
 */
#include "economy/skins/skin_preview_manager_component.hpp"

#include "core/skins/player_skin_database_service.hpp"

namespace yolkrise {

engine::Routine SkinPreviewManagerComponent::InitialiseComponent() {
  SkinPreviewUtility::Register(this);
  co_return;
}

void SkinPreviewManagerComponent::LoadPlayerSkinIcon(const std::string& skinKey,
                                                     const std::function<void(const SkinPreviewResult&)>& done) {
  const auto skin = PlayerSkinDatabaseService::Find(skinKey);
  // An unknown key still calls back, with a default sprite; an empty callback is skipped.
  if (done) done({skin ? skin->IconSprite : engine::Sprite()});
}

void SkinPreviewManagerComponent::LoadPlayerEggSkinIcon(const std::string& skinKey,
                                                        const std::function<void(const SkinPreviewResult&)>& done) {
  const auto skin = PlayerSkinDatabaseService::Find(skinKey);
  if (done) done({skin ? skin->EggIconSprite : engine::Sprite()});
}

}  // namespace yolkrise

/*
 * Fills the level banner's world name and zone number from the current world pack, then fires its
 * animation through m_show.
 */
#include "ui/screens/level_progression/level_intro_controller.hpp"

#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/world_packs/i_world_pack.hpp"

namespace yolkrise {

// With 10 levels to a world, level 21 gives place 1, while level 20 leaves remainder 0 and so
// becomes 10.
std::int32_t LevelIntroController::ZoneNumber(std::int32_t level, std::int32_t levelCount) {
  if (levelCount <= 0) return level;
  const std::int32_t zone = level % levelCount;
  return zone == 0 ? levelCount : zone;
}

void LevelIntroController::ShowLevelIntro() {
  const std::shared_ptr<const IWorldPack> pack = LevelProgressionService::GetCurrentWorldPack();
  const std::int32_t level = LevelProgressionService::CurrentClassicLevel();
  if (RichTextComponent* name = m_themeNameText.Get(); name && pack) name->SetLocalisedTextFormat(pack->GetThemeID(), {});
  // Without a pack the count is 0, so the plain level number is shown.
  if (RichTextComponent* zone = m_zoneNumberText.Get())
    zone->SetLocalisedTextFormat(kZoneNumberKey, {std::int64_t{ZoneNumber(level, pack ? pack->GetLevelCount() : 0)}});
  m_show.Fire(m_animator.Get(), kShowTrigger);
}

}  // namespace yolkrise

/*
 * Puts the configuration's mini-game switch between callers and the registered manager, and keeps
 * the next-launch flag in the settings store.
 */
#include "gameplay/facades/mini_game_service.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/settings/settings_store_utility.hpp"

namespace yolkrise {

using vantrel::SettingsStoreUtility;

bool MiniGameService::IsEnable() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->EnableFeatures.MiniGames : EnableFeatureConfig{}.MiniGames;
}

bool MiniGameService::IsNextLevelMinigame() { return s_manager && IsEnable() && s_manager->IsNextLevelMinigame(); }

void MiniGameService::SetDidFinishMinigameForCurrentWorld(bool finished) {
  if (s_manager && IsEnable()) s_manager->SetDidFinishMinigameForCurrentWorld(finished);
}

// Unlike the two calls above, this one reaches the manager even while the switch is off.
void MiniGameService::HandleWillSkipLevel(std::int32_t level) {
  if (s_manager) s_manager->HandleWillSkipLevel(level);
}

bool MiniGameService::IsMinigameInitialSceneOnNextLaunch() {
  // The switch masks a stored true without erasing it, so the flag counts again once mini-games
  // are back on.
  return IsEnable() && SettingsStoreUtility::GetBool(kInitialSceneKey, false);
}

void MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(bool value) {
  SettingsStoreUtility::SetBool(kInitialSceneKey, value);
}

}  // namespace yolkrise

/*
 * Tests the conditions for the pre-registration reward, then grants the skins, sets the flag and
 * asks for the popup. True means that all of this happened in the present call; false means that
 * nothing was changed.
 */
#include "services/online/preregistration/preregistration_manager_component.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

namespace yolkrise {

bool PreregistrationManagerComponent::TryShowingPreRegistrationRewardPopup() {
  const BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager();
  // A missing tutorial manager counts as "not yet". The flag stays unset, so a later call can
  // still grant.
  if (!tutorial || tutorial->ShouldShowTutorial()) return false;
  if (vantrel::SettingsStoreUtility::GetBool(kRewardGivenKey, false)) return false;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a configuration, the default of a newly made `EnableFeatureConfig` decides.
  if (!(config ? config->EnableFeatures.PreRegisterReward : EnableFeatureConfig{}.PreRegisterReward)) return false;
  SkinUnlockProgressTracker::Preregister();
  vantrel::SettingsStoreUtility::SetBool(kRewardGivenKey, true);
  engine::Log::Info("Pre-registration reward: the pre-register skins are given");
  PopupService::ShowPopupWithName(kPopupName);
  return true;
}

}  // namespace yolkrise

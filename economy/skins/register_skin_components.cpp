/*
 * Enters the skin components in the engine's component registry and, for the four popup
 * controllers, also registers some of their methods under string names. Separately, it installs
 * the post-game step that deals with skin unlock popups. The two functions share no state and
 * neither calls the other.
 */
#include "economy/skins/register_skin_components.hpp"

#include <memory>

#include "economy/skins/current_unlocked_skins_handler_component.hpp"
#include "economy/skins/limited_rv_skins_manager_component.hpp"
#include "economy/skins/limited_rv_skins_popup_controller.hpp"
#include "economy/skins/player_skin_database_manager_component.hpp"
#include "economy/skins/return_user_skin_reward_popup.hpp"
#include "economy/skins/secret_skin_popup_controller.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "economy/skins/skin_preview_manager_component.hpp"
#include "economy/skins/skin_progression_manager_component.hpp"
#include "economy/skins/skin_unlock_popup_controller.hpp"
#include "economy/skins/skin_unlock_popup_handler.hpp"
#include "economy/skins/skin_unlock_rule_database_manager_component.hpp"
#include "economy/skins/skin_unlocking_manager_component.hpp"
#include "economy/skins/app_inactivity_manager_component.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"

namespace yolkrise::economy {

void RegisterSkinComponents(engine::ComponentRegistry& registry) {
  registry.Register<PlayerSkinDatabaseManagerComponent>();
  registry.Register<SkinUnlockRuleDatabaseManagerComponent>();
  registry.Register<SkinProgressionManagerComponent>();
  registry.Register<CurrentUnlockedSkinsHandlerComponent>();
  registry.Register<SkinUnlockingManagerComponent>();
  registry.Register<SkinPreviewManagerComponent>();
  registry.Register<SkinPreviewImageComponent>();
  registry.Register<AppInactivityManagerComponent>();
  registry.Register<LimitedRVSkinsManagerComponent>();
  // The string is the name the method is registered under. It is independent of the C++ name, so
  // renaming the method in code leaves the registered name as it was, and anything that looks it
  // up depends on the string.
  registry.Register<LimitedRVSkinsPopupController>()
      .Method("OnCloseButtonTapped", &LimitedRVSkinsPopupController::OnCloseButtonTapped);
  registry.Register<SkinUnlockPopupController>()
      .Method("HidePopup", &BasePopupController::HidePopup)
      .Method("OnCloseButtonPressed", &SkinUnlockPopupController::OnCloseButtonPressed);
  // HidePopup is inherited, so the pointer names the base class, while the registration itself
  // belongs to the derived popup.
  registry.Register<SecretSkinPopupController>().Method("HidePopup", &BasePopupController::HidePopup);
  registry.Register<ReturnUserSkinRewardPopup>().Method("OnCollectButtonTapped", &ReturnUserSkinRewardPopup::OnCollectButtonTapped);
}

void InstallSkinChainSteps() {
  // A factory is installed rather than a handler, so each call of it makes a new
  // SkinUnlockPopupHandler. The bool it receives has no influence on the result.
  PostGameChainSteps::Install(PostGameStep::SkinUnlockPopupHandler,
                              [](bool) { return std::make_shared<SkinUnlockPopupHandler>(); });
}

}  // namespace yolkrise::economy

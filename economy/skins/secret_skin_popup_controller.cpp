/*
 * Connects the play button of the secret skin popup to the daily challenge: a press starts the
 * challenge and then hides the popup by its name.
 */
#include "economy/skins/secret_skin_popup_controller.hpp"

#include "core/facades/popup_service.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"

namespace yolkrise {

void SecretSkinPopupController::Awake() {
  BasePopupController::Awake();
  if (auto* button = m_playNowButton.Get()) button->OnClick().AddListener([this] { OnPlayNowButtonPressed(); });
}

void SecretSkinPopupController::OnPlayNowButtonPressed() {
  GameModeLauncher::HandleDailyChallengeStart();
  PopupService::HidePopupWithName(kPopupName, false);
}

}  // namespace yolkrise

/*
 * Shows one of two layouts and routes three buttons to handlers supplied from outside. Awake
 * connects the buttons, OnEnable picks the layout, and a press is logged and then passed to Run,
 * which calls the stored handler or just hides the popup. No and close share the dismiss handler,
 * so only the log tells them apart.
 */
#include "ui/popups/rate_me_popup_controller.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/log_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {
bool HeartsLayout() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a configuration the switch takes the default of a fresh EnableFeatureConfig.
  return config ? config->EnableFeatures.RateMePopupHearts : EnableFeatureConfig{}.RateMePopupHearts;
}
}  // namespace

void RateMePopupController::Awake() {
  BasePopupController::Awake();
  if (auto* button = m_yesButton.Get()) button->OnClick().AddListener([this] { OnYesButtonPressed(); });
  if (auto* button = m_noButton.Get()) button->OnClick().AddListener([this] { OnNoButtonPressed(); });
  if (auto* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void RateMePopupController::OnEnable() {
  const bool hearts = HeartsLayout();
  if (auto* message = m_heartMessage.Get()) message->SetActive(hearts);
  if (auto* icon = m_heartsIcon.Get()) icon->SetActive(!hearts);
  if (auto* text = m_yesButtonText.Get()) text->SetText(Localiser::Localise("rateme.rate_yolky"));
  if (hearts) return;
  if (auto* message = m_popupMessageObject.Get()) {
    if (auto* rect = message->GetComponent<engine::ui::RectTransform>()) {
      // Only y changes, so the horizontal placement is kept. An object without a RectTransform is
      // moved by its local position instead, with z set to 0.
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, kHeartlessMessageY});
    } else {
      const engine::Vec3 at = message->GetTransform().LocalPosition();
      message->GetTransform().SetLocalPosition({at.x, kHeartlessMessageY, 0.0f});
    }
  }
}

void RateMePopupController::SetHandleDidDismissEventDelegateIfNeeded(std::function<void()> action) {
  // The rate-me manager calls this after each successful showing, so a popup object that is shown
  // again keeps the handler from its first time.
  if (!m_handleDismissEvent) m_handleDismissEvent = std::move(action);
}

void RateMePopupController::SetHandleDidRateEventDelegateIfNeeded(std::function<void()> action) {
  if (!m_handleDidRateEvent) m_handleDidRateEvent = std::move(action);
}

void RateMePopupController::OnYesButtonPressed() {
  // Logged before Run, because the handler may destroy this popup.
  LogManager::HandleRatePopupYes();
  Run(m_handleDidRateEvent);
}

void RateMePopupController::OnNoButtonPressed() {
  LogManager::HandleRatePopupNo();
  Run(m_handleDismissEvent);
}

void RateMePopupController::OnCloseButtonPressed() {
  LogManager::HandleRatePopupClose();
  Run(m_handleDismissEvent);
}

void RateMePopupController::Run(const std::function<void()>& action) {
  // Shown without the rate-me manager's handlers, its buttons still close it.
  if (!action) return HidePopup();
  // The action hides this popup, which may destroy it; a copy outlives that.
  const std::function<void()> run = action;
  run();
}

}  // namespace yolkrise

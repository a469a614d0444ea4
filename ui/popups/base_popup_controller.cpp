/*
 * Connects a popup to the by-name bookkeeping through one visibility listener, added in Awake and
 * removed in OnDestroy.
 */
#include "ui/popups/base_popup_controller.hpp"

#include "core/facades/popup_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

void BasePopupController::Awake() {
  // A popup already set in the fields is kept; otherwise the one on this object is used.
  if (!m_popup) m_popup = GetGameObject().GetComponent<engine::ui::Popup>();
  if (engine::ui::Popup* popup = m_popup.Get())
    m_visibilityListener = popup->VisibilityChanged().AddListener([this](float v) { OnVisibilityChanged(v); });
}

void BasePopupController::OnDestroy() {
  if (engine::ui::Popup* popup = m_popup.Get()) popup->VisibilityChanged().RemoveListener(m_visibilityListener);
}

void BasePopupController::OnVisibilityChanged(float visibility) {
  if (m_popupName.empty()) return;
  const engine::ui::Popup* popup = m_popup.Get();
  // A 0 reported while the popup still counts as showing is ignored, or it would be hidden by name
  // at that moment. Values in between, such as 0.5, do nothing.
  if (visibility <= 0.0f && !(popup && popup->IsShowing())) {
    PopupService::HidePopupWithName(m_popupName, false);
  } else if (visibility >= 1.0f) {
    GameFlowManager::FadeOutCurrentUIGraphicElements();
  }
}

void BasePopupController::HidePopup() { PopupService::HidePopupWithName(m_popupName, false); }

}  // namespace yolkrise

/*
 * Fades a screen's graphics out and in, with a flag that drops repeated requests. The flag turns
 * as soon as the fades start, not when they end, so a show during a running hide is accepted and
 * replaces it.
 */
#include "gameplay/screens/base_ui_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace yolkrise {

void BaseUIController::HideGraphicUIElements() {
  if (m_uiElements.empty() || m_hidden) return;
  FadeElementsTo(0.0f);
  m_hidden = true;
}

void BaseUIController::ShowGraphicUIElements() {
  if (m_uiElements.empty() || !m_hidden) return;
  FadeElementsTo(1.0f);
  m_hidden = false;
}

void BaseUIController::FadeElementsTo(float alpha) {
  for (const engine::Ref<engine::ui::Graphic>& element : m_uiElements) {
    engine::ui::Graphic* graphic = element.Get();
    if (!graphic) continue;
    // A fade still running the other way would fight this one.
    engine::Tweens::Kill(graphic->GetGameObject());
    // The callbacks hold their own copy of the ref, since the tween runs on after this call and
    // the graphic may be gone by then.
    engine::Tweens::To([element] { return element ? element->Alpha() : 0.0f; },
                       [element](float a) {
                         if (element) element->SetAlpha(a);
                       },
                       alpha, m_fadeTime)
        .SetTarget(graphic->GetGameObject());
  }
}

}  // namespace yolkrise

/*
 * Keeps one piece's bought steps and maximum, and drives its animator, sprite opacity and badge
 * from them. Setup loads the numbers and shows the resulting state at once; each purchase then
 * adds a step, and the one that reaches the maximum runs a timed finish. Rooms follow along
 * through two events, one per step and one at the end.
 */
#include "interior/rooms/interior_furniture_controller.hpp"

#include "core/facades/interior_room_models.hpp"
#include "core/save/interior_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "interior/rooms/interior_furniture_ui_controller.hpp"

namespace yolkrise {

void InteriorFurnitureController::SetupFurnitureData(const InteriorFurnitureModel* model, const InteriorFurnitureData* saved) {
  if (model) m_maxUpgradeLevel = model->MaxUpgrade;
  if (saved) m_currentUpgradeLevel = saved->UpgradeProgress;
  if (InteriorFurnitureUIController* badge = m_uiController.Get()) {
    // Either setter redraws the badge at once, so the text and bar are right only after the second
    // call.
    badge->SetMaxUpgrade(m_maxUpgradeLevel);
    badge->SetCurrentUpgrade(m_currentUpgradeLevel, false);
  }
  SetFurnitureVisibility();
}

void InteriorFurnitureController::Trigger(const char* name) {
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(name);
}

void InteriorFurnitureController::ShowLook(bool finished) {
  engine::SpriteRenderer* renderer = m_renderer.Get();
  if (!renderer) return;
  engine::Color color = renderer->GetColor();
  // Only the alpha changes; the tint set on the sprite is kept.
  color.a = finished ? 1.0f : kUnfinishedAlpha;
  renderer->SetColor(color);
}

void InteriorFurnitureController::SetFurnitureVisibility() {
  Trigger(FullyUpgraded() ? "AlreadyUpgraded" : "NotUpgraded");
  ShowLook(FullyUpgraded());
}

void InteriorFurnitureController::SetUIVisible(bool visible) {
  if (InteriorFurnitureUIController* badge = m_uiController.Get()) badge->GetGameObject().SetActive(visible);
}

void InteriorFurnitureController::UpgradeFurniture() {
  m_currentUpgradeLevel += 1;
  if (InteriorFurnitureUIController* badge = m_uiController.Get()) badge->SetCurrentUpgrade(m_currentUpgradeLevel, true);
  // Raised after the level has gone up, so handlers read the new value, and before the finish
  // starts.
  m_upgrading.Raise(*this);
  if (!FullyUpgraded()) {
    Trigger("NotUpgraded");
    return;
  }
  StartRoutine(CompletionSequence());
}

engine::Routine InteriorFurnitureController::CompletionSequence() {
  if (InteriorFurnitureUIController* badge = m_uiController.Get()) badge->AnimateExplode();
  // The burst runs as the badge's own routine, not awaited here. The finish plays at 0.1 s and the
  // closing event comes at about 0.55 s, while the badge needs over 1.2 s to go.
  co_await engine::WaitForSeconds{kFullUpgradeDelaySeconds};
  Trigger("FullUpgrade");
  ShowLook(true);
  co_await engine::WaitForSeconds{kFullUpgradeAnimationSeconds};
  m_fullUpgrading.Raise(*this);
}

}  // namespace yolkrise

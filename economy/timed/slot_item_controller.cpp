/*
 * Moves one icon down its row and settles it with a short bounce. `FixedUpdate` does all the
 * rolling from `Speed`, and the stop routine steers the bounce by changing that same field.
 */
#include "economy/timed/slot_item_controller.hpp"

#include "engine/loop/world.hpp"

namespace yolkrise {

void SlotItemController::SetSlotItemIconSprite(const engine::Sprite& sprite) {
  if (engine::ui::Image* icon = m_icon.Get()) icon->SetSprite(sprite);
}

void SlotItemController::EnlargeSlotItem() {
  if (engine::ui::RectTransform* rect = m_rect.Get()) rect->SetSizeDelta({kEnlargedSize, kEnlargedSize});
}

engine::Vec2 SlotItemController::LocalPosition() const {
  const engine::ui::RectTransform* rect = m_rect.Get();
  return rect ? rect->AnchoredPosition() : engine::Vec2{};
}

void SlotItemController::SetLocalPosition(engine::Vec2 position) {
  if (engine::ui::RectTransform* rect = m_rect.Get()) rect->SetAnchoredPosition(position);
}

void SlotItemController::FixedUpdate() {
  engine::Vec2 position = LocalPosition();
  position.y -= Speed * static_cast<float>(GetGameObject().GetWorld().GetTime().FixedDeltaTime()) * kLocalUnitsPerSceneUnit;
  // Adding the length instead of setting the top keeps any overshoot: with 800, -551 becomes 249.
  if (position.y <= kWrapToY - WrapLength) position.y += WrapLength;
  SetLocalPosition(position);
  AttemptToStopRollForResult();
}

void SlotItemController::AttemptToStopRollForResult() {
  if (!ShouldShowResult || LocalPosition().y > kPaylineY) return;
  // Cleared first, or each later step below the payline would restart the bounce.
  ShouldShowResult = false;
  StopRoll();
  m_stoppedForResult.Raise();
}

void SlotItemController::StopRoll() {
  StopRoutine(m_stop);
  m_stop = StartRoutine(HandleRollStop());
}

engine::Routine SlotItemController::HandleRollStop() {
  const engine::Vec2 target = IsResult ? engine::Vec2{LocalPosition().x, kPaylineY} : EndPosition;
  // Starts 10 below the target, rises about 30 (3 * 0.1 * 100), then falls about 40; the final
  // placement removes the remaining error.
  SetLocalPosition({target.x, target.y - kStopBounceOffset});
  Speed = -3.0f;
  co_await engine::WaitForSeconds{kBounceStepSeconds};
  Speed = 4.0f;
  co_await engine::WaitForSeconds{kBounceStepSeconds};
  SetLocalPosition(target);
  Speed = 0.0f;
}

}  // namespace yolkrise

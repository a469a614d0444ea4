/*
 * Shows progress as text and as a bar whose sprite is resized and shifted. Setting a value either
 * snaps the bar or starts a routine that moves it frame by frame, and both ways end in the same
 * fill step. One stored routine handle and target keep two fills from running at once. The closing
 * burst is a separate timed routine that finally deactivates the badge.
 */
#include "interior/rooms/interior_furniture_ui_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/components/rich_text_component_3d.hpp"

namespace yolkrise {

float InteriorFurnitureUIController::TargetFill() const {
  // A maximum of 0 would divide by zero, so it counts as an empty bar.
  return m_maxProgress <= 0 ? 0.0f : static_cast<float>(m_currentProgress) / static_cast<float>(m_maxProgress);
}

void InteriorFurnitureUIController::SetCurrentUpgrade(std::int32_t value, bool animate) {
  m_currentProgress = value;
  if (animate)
    AnimateProgress();
  else
    RefreshProgress();
}

void InteriorFurnitureUIController::SetMaxUpgrade(std::int32_t value) {
  m_maxProgress = value;
  RefreshProgress();
}

void InteriorFurnitureUIController::ShowText() {
  if (RichTextComponent3D* text = m_progressText.Get()) text->SetText(std::to_string(m_currentProgress) + "/" + std::to_string(m_maxProgress));
}

void InteriorFurnitureUIController::ApplyFill(float amount) {
  m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
  engine::SpriteRenderer* filler = m_progressFiller.Get();
  if (!filler) return;
  // Read only once, because the next lines shrink the sprite: a bar 2 wide at half fill becomes 1
  // wide, and measuring it again would make the next half fill 0.5.
  if (m_fillerWidth < 0.0f) m_fillerWidth = filler->Size().x;
  const engine::Vec2 size = filler->Size();
  filler->SetSize({m_fillerWidth * m_fillAmount, size.y});
  // The bar grows from its left end.
  engine::Transform& transform = filler->GetTransform();
  const engine::Vec3 at = transform.LocalPosition();
  // With a width of 2 and a fill of 0.25 the bar is 0.5 wide and its centre moves to -0.75, so the
  // left edge stays at -1, where the full bar has it.
  transform.SetLocalPosition({-m_fillerWidth * (1.0f - m_fillAmount) * 0.5f, at.y, at.z});
}

void InteriorFurnitureUIController::RefreshProgress() {
  ShowText();
  // A fill still running would overwrite the snapped value on its next frame.
  StopRoutine(m_fillRoutine);
  m_fillTarget = TargetFill();
  ApplyFill(m_fillTarget);
}

void InteriorFurnitureUIController::AnimateProgress() {
  ShowText();
  // The fill still moving ends where it was going before the new one starts from there.
  StopRoutine(m_fillRoutine);
  // Going quickly from 1/5 to 2/5 to 3/5, the second call jumps the bar to 0.4 and then moves it
  // from 0.4 to 0.6.
  ApplyFill(m_fillTarget);
  m_fillTarget = TargetFill();
  if (GetGameObject().ActiveInHierarchy())
    m_fillRoutine = StartRoutine(FillRoutine(m_fillAmount, m_fillTarget));
  else
    ApplyFill(m_fillTarget);
}

engine::Routine InteriorFurnitureUIController::FillRoutine(float from, float to) {
  float elapsed = 0.0f;
  while (elapsed < FURNITURE_PROGRESS_ANIM_DURATION) {
    co_await engine::NextFrame();
    elapsed += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
    // The cap makes the last step land exactly on the target, even when a long frame carries the
    // elapsed time past 0.3 s.
    ApplyFill(from + (to - from) * std::min(1.0f, elapsed / FURNITURE_PROGRESS_ANIM_DURATION));
  }
}

void InteriorFurnitureUIController::AnimateExplode() {
  if (GetGameObject().ActiveInHierarchy()) StartRoutine(AnimateExplodeSequence());
}

engine::Routine InteriorFurnitureUIController::AnimateExplodeSequence() {
  // Lets the last step's fill reach the end before the burst begins.
  co_await engine::WaitForSeconds{FURNITURE_PROGRESS_ANIM_DURATION};
  if (engine::Animator* animator = m_explodeAnimator.Get()) animator->GetGameObject().SetActive(true);
  co_await engine::WaitForEndOfFrame{};
  // The reference is looked up again after each wait, since the object may have gone in the
  // meantime.
  if (engine::Animator* animator = m_explodeAnimator.Get()) animator->SetTrigger("Explode");
  co_await engine::WaitForSeconds{kExplodeSeconds};
  if (RichTextComponent3D* text = m_progressText.Get()) text->GetGameObject().SetActive(false);
  if (engine::SpriteRenderer* filler = m_progressFiller.Get()) filler->GetGameObject().SetActive(false);
  if (engine::SpriteRenderer* circle = m_circleImage.Get()) circle->GetGameObject().SetActive(false);
  co_await engine::WaitForSeconds{kFadeOutSeconds};
  GetGameObject().SetActive(false);
}

void InteriorFurnitureUIController::OnDestroy() { StopRoutine(m_fillRoutine); }

}  // namespace yolkrise

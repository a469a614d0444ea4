/*
 * Draws one cell of the progression row and moves the player icon across it. The flags and the
 * state are set first; an end-of-level showing then calls SetupForEndLevelAnimation and later one
 * of the two transitions. Both transitions share m_transition, so starting one stops the other's
 * routine, and each empties the handle when it ends, which is what IsTransitionRunning relies on.
 * Icon positions are all worked out from m_anchorPosition, read once in Awake.
 */
#include "ui/screens/level_progression/level_progression_segment_ui_controller.hpp"

#include "core/utility/tween_animation_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace yolkrise {

using vantrel::runtime::TweenAnimationUtility;

void LevelProgressionSegmentUIController::Awake() {
  // The icons are laid out in the template; the player icon's home is the gift's place.
  if (const engine::ui::Image* gift = m_giftIcon.Get())
    if (const auto* rect = gift->GetGameObject().GetComponent<engine::ui::RectTransform>()) m_anchorPosition = rect->AnchoredPosition();
}

void LevelProgressionSegmentUIController::OnDestroy() {
  StopAllRoutines();
  m_transition = {};
}

void LevelProgressionSegmentUIController::SetIsMiniGame(bool miniGame) {
  m_isMiniGame = miniGame;
  if (engine::ui::Image* gift = m_giftIcon.Get()) gift->GetGameObject().SetActive(miniGame);
}

void LevelProgressionSegmentUIController::SetIsCurrentLevel(bool current) {
  m_isCurrentLevel = current;
  if (engine::ui::Image* icon = m_playerIcon.Get()) icon->GetGameObject().SetActive(current);
}

void LevelProgressionSegmentUIController::SetState(SegmentState state) {
  m_state = static_cast<std::int32_t>(state);
  if (engine::ui::Image* background = m_background.Get()) background->SetColor(ColorOf(state));
}

engine::Color LevelProgressionSegmentUIController::ColorOf(SegmentState state) const {
  switch (state) {
    case SegmentState::Complete: return m_completeColor;
    case SegmentState::Current: return m_currentColor;
    // Pending leaves the switch, so a value outside the enum also ends up with the pending colour.
    case SegmentState::Pending: break;
  }
  return m_pendingColor;
}

void LevelProgressionSegmentUIController::StartAnimation() {
  // A cell can be flagged as the current level and still be Pending, as in a mini-game scene; such
  // a cell does not pulse.
  if (State() != SegmentState::Current) return;
  TweenAnimationUtility::AnimateScaleYoyo(&GetTransform(), kPulseScale, kPulseHalfCycle);
}

void LevelProgressionSegmentUIController::StopAnimation() {
  // The kill comes before the scale is restored, since a running pulse would write over it.
  engine::Tweens::Kill(GetTransform());
  // An endless pulse has no end value to complete to: the cell goes back to its size.
  GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void LevelProgressionSegmentUIController::SetupForEndLevelAnimation() {
  if (engine::ui::Image* icon = m_playerIcon.Get())
    if (auto* rect = icon->GetGameObject().GetComponent<engine::ui::RectTransform>())
      rect->SetAnchoredPosition({m_anchorPosition.x + kEndLevelStartOffset, m_anchorPosition.y});
  // Only the colour changes here: m_state keeps its value, so State() may still answer Current
  // while the cell looks pending.
  if (engine::ui::Image* background = m_background.Get()) background->SetColor(m_pendingColor);
}

void LevelProgressionSegmentUIController::AnimateLevelTransition() { StartTransition(LevelTransition()); }
void LevelProgressionSegmentUIController::AnimateWorldTransition() { StartTransition(WorldTransition()); }

bool LevelProgressionSegmentUIController::IsTransitionRunning() const { return IsRoutineRunning(m_transition); }

void LevelProgressionSegmentUIController::StartTransition(engine::Routine routine) {
  // The old routine has to stop first, or its last line would later empty the handle of the new
  // one.
  StopRoutine(m_transition);
  m_transition = StartRoutine(std::move(routine));
}

void LevelProgressionSegmentUIController::MoveIconTo(engine::Vec2 target, float duration) {
  engine::ui::Image* icon = m_playerIcon.Get();
  auto* rect = icon ? icon->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  engine::Tweens::To([rect] { return rect->AnchoredPosition(); }, [rect](engine::Vec2 p) { rect->SetAnchoredPosition(p); }, target,
                     duration)
      .SetTarget(rect->GetGameObject());
}

engine::Routine LevelProgressionSegmentUIController::LevelTransition() {
  MoveIconTo(m_anchorPosition, LEVEL_TRANSITION_DURATION);
  // MoveIconTo only starts the slide and returns, so this wait is what holds the colour change
  // back until the icon is home. The whole step takes 0.5 + 0.5 = 1 second.
  co_await engine::WaitForSeconds{LEVEL_TRANSITION_DURATION};
  TweenAnimationUtility::AnimateColorOnce(m_background.Get(), m_currentColor, LEVEL_TRANSITION_DURATION);
  co_await engine::WaitForSeconds{LEVEL_TRANSITION_DURATION};
  m_transition = {};
}

engine::Routine LevelProgressionSegmentUIController::WorldTransition() {
  // With the anchor at x 10 the icon ends at x 65; the cell's colour is left alone.
  MoveIconTo({m_anchorPosition.x + kWorldTransitionOffset, m_anchorPosition.y}, kWorldTransitionDuration);
  co_await engine::WaitForSeconds{kWorldTransitionDuration};
  m_transition = {};
}

}  // namespace yolkrise

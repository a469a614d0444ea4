/*
 * Turns a scoring event in fever mode into one pooled popup, which is taken from the pool, placed,
 * ordered, given its points and then played.
 */
#include "gameplay/score/gameplay_animation_manager_component.hpp"

#include "engine/object/game_object.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/score/gameplay_animation_service.hpp"
#include "gameplay/score/score_gain_animation_component.hpp"

namespace yolkrise {

engine::Routine GameplayAnimationManagerComponent::InitialiseComponent() {
  GameplayAnimationService::Register(this);
  if (PoolManagerComponent* pool = m_scoreGainPool.Get()) pool->FillInitialPool();
  co_await engine::NextFrame();
}

void GameplayAnimationManagerComponent::ShowScoreGain(std::int32_t points) {
  // The counter goes back only when a score arrives outside fever mode, not when the mode ends:
  // popups get 0, 1, 2, and after such a score 0 again.
  if (!FeverModeUtility::IsFeverModeActive()) {
    m_sortingCounter = 0;
    return;
  }
  const GameType type = CurrentGameType();
  if (type == GameType::DailyChallenge || type == GameType::LiveEventChallenge) return;
  PoolManagerComponent* pool = m_scoreGainPool.Get();
  auto* popup = pool ? dynamic_cast<ScoreGainAnimationComponent*>(pool->GetPoolableObject()) : nullptr;
  if (!popup) return;
  popup->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
  popup->SetSortingOrder(m_sortingCounter);
  popup->SetScore(points);
  popup->Play();
  ++m_sortingCounter;
}

}  // namespace yolkrise

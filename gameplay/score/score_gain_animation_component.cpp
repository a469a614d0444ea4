#include "gameplay/score/score_gain_animation_component.hpp"

#include <fmt/format.h>

#include "engine/object/game_object.hpp"

namespace yolkrise {

void ScoreGainAnimationComponent::SetScore(std::int32_t points) {
  engine::TextRenderer* text = m_text.Get();
  if (!text) return;
  // No localised texts yet: the key stands for "+{0}".
  text->SetText(fmt::format("+{}", points));
}

void ScoreGainAnimationComponent::SetSortingOrder(int order) {
  if (engine::TextRenderer* text = m_text.Get()) text->SetSortingOrder(order);
}

void ScoreGainAnimationComponent::Play() {
  engine::Animator* animator = m_animator.Get();
  if (!animator) return;
  animator->GetGameObject().SetActive(true);
  animator->Play(kShowState);
}

void ScoreGainAnimationComponent::Stop() {
  if (engine::Animator* animator = m_animator.Get()) animator->GetGameObject().SetActive(false);
  PooledObjectRemove.Raise();
}

}  // namespace yolkrise

/*
 * Dresses, plays and ends one popup that is used again and again. Play() switches on the
 * animator's object and starts the show state, LateUpdate() then keeps the text in view, and
 * Stop() switches that object off and raises the removal event.
 */
#include "gameplay/score/score_gain_animation_component.hpp"

#include <fmt/format.h>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"

namespace yolkrise {

void ScoreGainAnimationComponent::SetScore(std::int32_t points) {
  engine::TextRenderer* text = m_text.Get();
  if (!text) return;
  // No localised texts yet: the key stands for "+{0}".
  text->SetText(fmt::format("+{}", points));
}

void ScoreGainAnimationComponent::SetSortingOrder(int order) {
  engine::SortingGroup* group = m_sortingGroup.Get();
  if (!group) {
    if (engine::TextRenderer* text = m_text.Get()) text->SetSortingOrder(order);
    return;
  }
  // Read once, since the group later holds the sum: with a base of 10, order 3 gives 13, and
  // reading again would make a following order 1 give 14 instead of 11.
  if (!m_baseOrderTaken) {
    m_baseOrder = group->SortingOrder();
    m_baseOrderTaken = true;
  }
  group->SetSortingOrder(m_baseOrder + order);
}

void ScoreGainAnimationComponent::LateUpdate() {
  const engine::TextRenderer* text = m_text.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (!text || !camera || !text->GetGameObject().ActiveInHierarchy()) return;
  const engine::Bounds bounds = text->GetBounds();
  if (bounds.extents.x <= 0.0f) return;  // not laid out yet
  // A little inside the edges: the camera may still move on after this in the frame.
  const float left = camera->ViewportToWorldPoint({kEdgeMargin, 0.5f, 0.0f}).x;
  const float right = camera->ViewportToWorldPoint({1.0f - kEdgeMargin, 0.5f, 0.0f}).x;
  float shift = 0.0f;
  if (bounds.Max().x > right) shift = right - bounds.Max().x;
  // Checked last, so the left edge wins for a text wider than the view. With edges at -3 and 3, a
  // text from 2 to 4 is shifted by -1 and ends at 3.
  if (bounds.Min().x + shift < left) shift = left - bounds.Min().x;
  if (shift != 0.0f) GetTransform().Translate({shift, 0.0f, 0.0f});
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

/*
 * Keeps a rectangle as width, height and offsets, and copies it to the polygon collider, then to
 * the follow camera. A width change rebuilds the collider first, because the camera takes its
 * points.
 */
#include "gameplay/level_pieces/level_confiner.hpp"

#include "engine/loop/world.hpp"

namespace yolkrise {

void LevelConfiner::Awake() {
  m_cameraConfiner = GetGameObject().GetWorld().FindObjectOfType<engine::FollowCamera>();
  // Width added before this point found no camera, so the collider's points are handed over here.
  ApplyToCameraConfiner();
}

void LevelConfiner::AddWidth(std::int32_t width) {
  m_width += width;
  UpdateColliderToSpecs();
  ApplyToCameraConfiner();
}

void LevelConfiner::TrimLeft(std::int32_t width) {
  m_width -= width;
  // The right edge stays put: width 30 at offset 0, trimmed by 10, becomes width 20 at offset 10,
  // still ending at 30.
  m_offsetX += width;
  UpdateColliderToSpecs();
  ApplyToCameraConfiner();
}

void LevelConfiner::UpdateColliderToSpecs() {
  engine::PolygonCollider2D* collider = m_collider.Get();
  if (!collider) return;
  const auto x = static_cast<float>(m_offsetX);
  const auto y = static_cast<float>(m_offsetY);
  const auto w = static_cast<float>(m_width);
  const auto h = static_cast<float>(m_height);
  collider->SetIsTrigger(true);
  collider->SetPoints({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
}

void LevelConfiner::ApplyToCameraConfiner() {
  engine::FollowCamera* camera = m_cameraConfiner.Get();
  engine::PolygonCollider2D* collider = m_collider.Get();
  if (!camera || !collider) return;
  camera->SetBoundingShape(&collider->GetTransform(), collider->Points());
  camera->InvalidateConfinerCache();
}

}  // namespace yolkrise

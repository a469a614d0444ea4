/*
 * Turns the first touch into a target position and eases the camera toward it. A new touch records
 * where finger and camera began, each held frame derives the target from those two, and after
 * release the easing goes on while m_moving is set.
 */
#include "interior/camera/pan_camera.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"

namespace yolkrise {

void PanCamera::Awake() { m_camera = GetGameObject().GetComponent<engine::Camera>(); }

engine::Vec3 PanCamera::ComputeDragTarget() const {
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return m_startPosition;
  const engine::Vec3 press = camera->ScreenToWorldPoint({m_pressPosition.x, m_pressPosition.y, m_startPosition.y});
  const engine::Vec3 current = camera->ScreenToWorldPoint({m_currentPosition.x, m_currentPosition.y, m_startPosition.y});
  // Subtracting the finger's travel makes the house follow it: from a start at y 5, a drag of 2
  // units upward gives a target at y 3.
  return m_startPosition - (current - press);
}

void PanCamera::Update() {
  engine::Transform& transform = GetTransform();
  const auto touches = engine::Input::Touches();
  const engine::Touch* primary = touches.empty() ? nullptr : &touches.front();
  // Both anchors are taken together, since the drag is measured from this press and applied to
  // this camera position.
  if (primary && primary->phase == engine::TouchPhase::Began) {
    m_pressPosition = primary->position;
    m_startPosition = transform.Position();
  }
  const bool held = primary && primary->phase != engine::TouchPhase::Ended && primary->phase != engine::TouchPhase::Canceled;
  if (held) {
    m_currentPosition = primary->position;
    m_target = ComputeDragTarget();
    m_moving = true;
  } else if (!m_moving) {
    return;
  }
  if (!s_moveEnabled) return;
  const engine::Vec3 clamped{Xpos, m_target.y < MinY ? MinY : std::min(m_target.y, MaxY), m_target.z};
  // The cap prevents overshooting on a long frame: at speed 10, 0.02 s covers 0.2 of the way,
  // while 0.2 s would give 2 and is held to 1.
  const float factor = std::min(1.0f, static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime()) * Speed);
  const engine::Vec3 position = transform.Position();
  const engine::Vec3 next = position + (clamped - position) * factor;
  transform.SetPosition(next);
  const engine::Vec3 gap = next - m_target;
  if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-10f) m_moving = false;
}

}  // namespace yolkrise

#pragma once
#include "engine/render/camera.hpp"

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The interior's camera, scrolled up and down the house by dragging: the drag moves a
/// target so that the house follows the finger, and every frame the camera eases toward it,
/// held to a fixed X and to the vertical limits of the built part of the house. The interior's
/// popups switch it off while they are up.
class PanCamera : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PanCamera")
 public:
  static float Clamp(float value, float minimum, float maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
  }
  static bool MoveEnabled() { return s_moveEnabled; }
  static void SetMoveEnabled(bool enabled) { s_moveEnabled = enabled; }

  float Speed = 10.0f;
  float MaxY = 100.0f;
  float MinY = 0.0f;
  float Xpos = 0.0f;

  bool IsMoving() const { return m_moving; }
  engine::Vec3 DragTarget() const { return m_target; }

  template <class V>
  friend void Fields(V& v, PanCamera& c) {
    v("Speed", c.Speed);
    v("MaxY", c.MaxY);
    v("MinY", c.MinY);
    v("Xpos", c.Xpos);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Vec3 ComputeDragTarget() const;

  static inline engine::StaticSlot<bool> s_moveEnabled{true};
  engine::Ref<engine::Camera> m_camera;
  engine::Vec2 m_pressPosition{};
  engine::Vec2 m_currentPosition{};
  engine::Vec3 m_startPosition{};
  engine::Vec3 m_target{};
  bool m_moving = false;
};

}  // namespace yolkrise

#pragma once

#include <cstdint>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/polygon_collider2d.hpp"

namespace yolkrise {

/// The camera's bounds over the live pieces: a rectangle that grows on the right as pieces
/// are added and shrinks from the left as they unload, handed to the scene's follow camera.
class LevelConfiner : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelConfiner")
 public:
  std::int32_t Width() const { return m_width; }
  std::int32_t OffsetX() const { return m_offsetX; }

  void AddWidth(std::int32_t width);
  void TrimLeft(std::int32_t width);
  /// The polygon becomes a trigger spanning the offsets, width and height.
  void UpdateColliderToSpecs();

  template <class V>
  friend void Fields(V& v, LevelConfiner& c) {
    v("_Width", c.m_width);
    v("_Height", c.m_height);
    v("_OffsetX", c.m_offsetX);
    v("_OffsetY", c.m_offsetY);
    v("_Collider2D", c.m_collider);
  }

 protected:
  void Awake() override;

 private:
  void ApplyToCameraConfiner();

  std::int32_t m_width = 1;
  std::int32_t m_height = 1;
  std::int32_t m_offsetX = 0;
  std::int32_t m_offsetY = 0;
  engine::Ref<engine::PolygonCollider2D> m_collider;
  engine::Ref<engine::FollowCamera> m_cameraConfiner;
};

}  // namespace yolkrise

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/plane.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

namespace engine {

enum class CameraClearFlags {
  SolidColor,  // fills its viewport with the background colour first
  Nothing,     // draws over what earlier cameras drew (interface and overlay cameras)
};

/// An orthographic camera looking along +z from its object's position; it does not rotate.
/// Cameras draw in ascending `Depth`, each into its viewport (a rectangle of the screen in
/// 0..1 from the bottom-left), showing the objects whose layer is in its culling mask.
///
/// Coordinates: screen points are pixels from the screen's bottom-left corner, viewport
/// points 0..1 across the camera's viewport; the z of both is the distance along the view
/// axis from the camera.
class Camera final : public Component {
  ENGINE_COMPONENT("Camera")
 public:
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

  /// The first enabled camera whose object is tagged "MainCamera"; null when there is none.
  static Camera* Main();
  /// Every enabled camera on an active object, in drawing order (depth, then enabling order).
  static std::vector<Camera*> AllCameras();

  /// Half the height of the view in world units.
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size > 0.0f ? size : m_orthographicSize; }
  Rect ViewportRect() const { return m_viewport; }
  void SetViewportRect(Rect viewport) { m_viewport = viewport; }
  Color BackgroundColor() const { return m_background; }
  void SetBackgroundColor(Color color) { m_background = color; }
  CameraClearFlags ClearFlags() const { return m_clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
  /// Bit n set: objects on layer n are drawn.
  std::uint32_t CullingMask() const { return m_cullingMask; }
  void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
  bool Shows(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask >> layer) & 1u; }
  float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  float NearClipPlane() const { return m_near; }
  float FarClipPlane() const { return m_far; }
  void SetClipPlanes(float nearClip, float farClip);

  /// The viewport in screen pixels.
  Rect PixelRect() const;
  /// Width over height of the viewport in pixels.
  float Aspect() const;
  /// Half the width of the view in world units.
  float HalfWidth() const { return m_orthographicSize * Aspect(); }

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  /// Left, right, bottom, top, near, far; the inside is on each normal's side.
  std::array<Plane, 6> FrustumPlanes() const;
  /// The point's signed distance to every plane is 0 or more (on a plane counts as inside).
  bool IsPointVisible(Vec3 point) const;
  /// The box touches the view volume.
  bool IsVisible(const Bounds& bounds) const;

  /// Scene data; "ClearFlags" is 0 solid colour, 1 nothing.
  template <class V>
  friend void Fields(V& v, Camera& c) {
    v("OrthographicSize", c.m_orthographicSize);
    v("BackgroundColor", c.m_background);
    v("ClearFlags", c.m_clearFlags);
    v("CullingMask", c.m_cullingMask);
    v("Depth", c.m_depth);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float m_orthographicSize = 5.0f;
  Rect m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
  Color m_background{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
  std::uint32_t m_cullingMask = kEverything;
  float m_depth = 0.0f;
  float m_near = 0.3f;
  float m_far = 1000.0f;
};

}  // namespace engine

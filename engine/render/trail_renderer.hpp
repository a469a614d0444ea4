#pragma once

#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

/// A ribbon behind a moving object: positions are recorded once the object has moved
/// `MinVertexDistance`, and fade out after `Time` seconds (scaled time). The ribbon narrows
/// and shifts colour from the object (start) to its oldest point (end).
class TrailRenderer final : public Renderer {
  ENGINE_COMPONENT("TrailRenderer")
 public:
  float Time() const { return m_time; }
  void SetTime(float seconds) { m_time = seconds > 0.0f ? seconds : 0.0f; }
  float MinVertexDistance() const { return m_minVertexDistance; }
  void SetMinVertexDistance(float distance) { m_minVertexDistance = distance > 0.0f ? distance : 0.0f; }
  Color StartColor() const { return m_startColor; }
  void SetStartColor(Color color) { m_startColor = color; }
  Color EndColor() const { return m_endColor; }
  void SetEndColor(Color color) { m_endColor = color; }
  float StartWidth() const { return m_startWidth; }
  float EndWidth() const { return m_endWidth; }
  void SetWidths(float start, float end);
  /// While off, no new points are recorded; the ones there fade as usual.
  bool Emitting() const { return m_emitting; }
  void SetEmitting(bool emitting) { m_emitting = emitting; }

  /// Forgets every recorded point (a teleport must not draw a streak).
  void Clear() { m_points.clear(); }
  std::size_t PositionCount() const { return m_points.size(); }

  Bounds GetBounds() const override;
  void Draw(const DrawContext& context) const override;

  template <class V>
  friend void Fields(V& v, TrailRenderer& r) {
    RendererFields(v, r);
    v("Time", r.m_time);
    v("MinVertexDistance", r.m_minVertexDistance);
    v("StartColor", r.m_startColor);
    v("EndColor", r.m_endColor);
    v("StartWidth", r.m_startWidth);
    v("EndWidth", r.m_endWidth);
    v("Emitting", r.m_emitting);
  }

 protected:
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  // The recorded points, oldest first, ending at the object's current position.
  std::vector<Vec3> Spine() const;

  float m_time = 0.5f;
  float m_minVertexDistance = 0.1f;
  Color m_startColor = Color::White();
  Color m_endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float m_startWidth = 0.3f;
  float m_endWidth = 0.0f;
  bool m_emitting = true;
  std::vector<Point> m_points;
};

}  // namespace engine

#pragma once

#include <box2d/box2d.h>

#include <memory>

namespace engine {
class PhysicsWorld;
}

namespace yolkrise::bench {

/// A plain Box2D world holding a copy of every body and fixture of an engine physics world
/// as it stands, with only what the same simulation needs on top of Box2D: the layer matrix
/// as a contact filter, and contacts kept only where a dynamic body takes part. Stepping it
/// is the cost of the physics alone, without the engine's components, scripts and callbacks.
class BareBox2DCopy {
 public:
  explicit BareBox2DCopy(engine::PhysicsWorld& source);
  ~BareBox2DCopy();
  BareBox2DCopy(const BareBox2DCopy&) = delete;
  BareBox2DCopy& operator=(const BareBox2DCopy&) = delete;

  /// One fixed step with the engine's iteration counts.
  void Step(float dt);
  int BodyCount() const { return m_world.GetBodyCount(); }

 private:
  class Rules;

  std::unique_ptr<Rules> m_rules;
  b2World m_world;
};

}  // namespace yolkrise::bench

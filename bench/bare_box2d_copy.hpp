#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/object/object.hpp"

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
  /// Where the rigid bodies of an engine physics world stand, by their ids.
  using Poses = std::vector<std::pair<engine::InstanceId, b2Vec2>>;
  static Poses PosesOf(engine::PhysicsWorld& world);

  explicit BareBox2DCopy(engine::PhysicsWorld& source);
  ~BareBox2DCopy();
  BareBox2DCopy(const BareBox2DCopy&) = delete;
  BareBox2DCopy& operator=(const BareBox2DCopy&) = delete;

  /// The game moves its bodies by putting them where its scripts take them, and Box2D works
  /// for every body so moved: it checks and updates its place among the others and looks for
  /// new neighbours. From here on each body that stood elsewhere at `start`, `steps` steps
  /// before the copy was made, is put as far again as it went on average in each of those
  /// steps, before each step: the same bodies, moved as in play.
  void KeepMoving(const Poses& start, int steps);

  /// One fixed step with the engine's iteration counts.
  void Step(float dt);
  int BodyCount() const { return m_world.GetBodyCount(); }

 private:
  class Rules;
  struct Move {
    b2Body* body;
    b2Vec2 perStep;
  };

  std::unique_ptr<Rules> m_rules;
  b2World m_world;
  std::vector<std::pair<b2Body*, engine::InstanceId>> m_copies;  // with their source's rigid body
  std::vector<Move> m_moves;
};

}  // namespace yolkrise::bench

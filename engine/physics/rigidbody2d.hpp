#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

/// How a body moves. Dynamic bodies are simulated (gravity, forces, collision response).
/// Kinematic bodies move only by their velocity or by their script setting the position,
/// are never pushed, and make contacts with every other kind of body, static ones included.
/// Static bodies do not move by themselves.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class RigidbodyConstraints2D : unsigned {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

/// A 2D physics body at its object's transform. The colliders on the object and below it
/// (down to the next body) move with it. Needs the world's `PhysicsSystem`.
///
/// Setting the position or rotation moves the body and its transform at once; a transform
/// moved by other code is picked up before the next physics step. After each step the
/// transform of a moving body follows the body. Angles are in degrees.
class Rigidbody2D final : public Component {
  ENGINE_COMPONENT("Rigidbody2D")

 public:
  RigidbodyType2D BodyType() const { return m_type; }
  void SetBodyType(RigidbodyType2D type);
  /// A body that is not simulated takes part in nothing: no movement, contacts or queries.
  bool Simulated() const { return m_simulated; }
  void SetSimulated(bool simulated);

  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Factor on the global gravity; dynamic bodies only.
  float GravityScale() const { return m_gravityScale; }
  void SetGravityScale(float scale);
  RigidbodyConstraints2D Constraints() const { return m_constraints; }
  void SetConstraints(RigidbodyConstraints2D constraints);

  /// The physics of the world the body is in; null while it is in none (switched off).
  PhysicsWorld* Physics() const { return m_physics; }

  /// Changes the velocity of a dynamic body at once by impulse / mass.
  void AddImpulse(Vec2 impulse);
  /// Changes the angular velocity of a dynamic body by impulse / rotational inertia.
  void AddAngularImpulse(float impulse);

  /// Scene data, set before the body joins the world.
  template <class V>
  friend void Fields(V& v, Rigidbody2D& b) {
    v("BodyType", b.m_type);
    v("Simulated", b.m_simulated);
    v("GravityScale", b.m_gravityScale);
    v("Constraints", b.m_constraints);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Box2D 2.4.1 makes no contact unless one body is dynamic, so every moving body is a
  // Box2D dynamic body; a kinematic one has no gravity, a very large mass and its motion
  // restored after each step (see PhysicsWorld::FinishStep).
  void ApplyTypeToBody();
  void ApplyMass();

  PhysicsWorld* m_physics = nullptr;
  b2Body* m_body = nullptr;
  RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
  bool m_simulated = true;
  float m_gravityScale = 1.0f;
  RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
  Vec2 m_velocity{};               // kept while there is no body
  float m_angularVelocity = 0.0f;  // degrees per second, likewise
  // The transform pose last written to or read from the body; a difference means
  // other code moved the transform.
  Vec2 m_syncedPosition{};
  float m_syncedRotation = 0.0f;
  // Pose and velocity before the step, for kinematic motion and frozen axes.
  Vec2 m_stepStartPosition{};
  float m_stepStartAngle = 0.0f;
  Vec2 m_stepVelocity{};
  float m_stepAngularVelocity = 0.0f;
};

}  // namespace engine

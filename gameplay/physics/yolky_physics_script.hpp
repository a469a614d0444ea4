#pragma once

#include <array>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_filter.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace yolkrise {

/// The movement body of the bird, the eggs and the flying enemies. Once per physics step it
/// moves its (kinematic) rigid body itself: gravity into its own velocity, the horizontal
/// speed from the target velocity, each move cast ahead with the collider and stopped 0.01
/// before obstacles. A hit whose normal points up steeply enough is ground; standing on
/// another body with a script adds that body's vertical speed, which lets a stack of eggs
/// carry the bird.
class YolkyPhysicsScript : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("YolkyPhysicsScript")

 public:
  static constexpr float MinMoveDistance = 0.001f;
  static constexpr float ShellRadius = 0.01f;
  static constexpr float MaxVerticalSpeed = 20.0f;
  static constexpr std::size_t kHitBufferSize = 16;

  /// Scene data: the body whose position the script sets and the collider it casts, one of
  /// that body's (the cast is made from where the script is taking the body).
  void SetRigidbody(engine::Rigidbody2D* body) { m_rigidbody = body; }
  void SetCollider(engine::Collider2D* collider) { m_collider = collider; }
  engine::Collider2D* Collider() const { return m_collider.Get(); }

  /// False: the physics step does nothing at all (the body stays, its velocity is kept).
  bool IsEnabled() const { return m_isEnabled; }
  void SetIsEnabled(bool enabled) { m_isEnabled = enabled; }
  bool GravityEnabled() const { return m_gravityEnabled; }
  void SetGravityEnabled(bool enabled) { m_gravityEnabled = enabled; }
  /// Factor on the global gravity.
  float GravityModifier() const { return m_gravityModifier; }
  void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
  /// A hit surface whose unit normal has a y above this is ground.
  float MinGroundNormalY() const { return m_minGroundNormalY; }
  void SetMinGroundNormalY(float y) { m_minGroundNormalY = y; }
  /// True: moves are made without casting; the body passes through everything.
  bool Unobstructable() const { return m_unobstructable; }
  void SetUnobstructable(bool unobstructable) { m_unobstructable = unobstructable; }

  engine::Vec2 Velocity() const { return m_velocity; }
  void SetVelocity(engine::Vec2 velocity) { m_velocity = velocity; }
  /// Only its x is used.
  engine::Vec2 TargetVelocity() const { return m_targetVelocity; }
  void SetTargetVelocity(engine::Vec2 velocity) { m_targetVelocity = velocity; }
  bool IsSimulated() const;
  void SetIsSimulated(bool simulated);
  bool IsGrounded() const { return m_grounded; }
  engine::Vec2 GroundNormal() const { return m_groundNormal; }
  const engine::ContactFilter2D& ContactFilter() const { return m_contactFilter; }

  /// Velocity = (velocity x, 0).
  void ResetGravity() { m_velocity.y = 0.0f; }
  /// A test aid: target velocity (2, 0).
  void TestMoveRight() { m_targetVelocity = {2.0f, 0.0f}; }

  /// Copies of the velocity and the ground normal after each step, for inspection only.
  engine::Vec2 DebugVelocity() const { return {m_debugVelocityX, m_debugVelocityY}; }
  engine::Vec2 DebugNormal() const { return {m_debugNormalX, m_debugNormalY}; }

  template <class V>
  friend void Fields(V& v, YolkyPhysicsScript& s) {
    v("IsEnabled", s.m_isEnabled);
    v("GravityEnabled", s.m_gravityEnabled);
    v("GravityModifier", s.m_gravityModifier);
    v("MinGroundNormalY", s.m_minGroundNormalY);
    v("Unobstructable", s.m_unobstructable);
    v("TargetVelocity", s.m_targetVelocity);
    v("RigidBody", s.m_rigidbody);
    v("Collider", s.m_collider);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  /// One leg of the step's move from `position`, which it advances; true when it moved.
  bool ApplyMovement(const engine::Collider2D* collider, engine::Vec2& position, engine::Vec2 move, bool vertical);

  bool m_isEnabled = true;
  bool m_gravityEnabled = true;
  float m_gravityModifier = 1.0f;
  float m_minGroundNormalY = 0.86f;
  bool m_unobstructable = false;
  engine::Vec2 m_velocity{};
  engine::Vec2 m_targetVelocity{};
  bool m_grounded = false;
  engine::Vec2 m_groundNormal{0.0f, 1.0f};
  engine::Ref<engine::Rigidbody2D> m_rigidbody;
  engine::Ref<engine::Collider2D> m_collider;
  engine::ContactFilter2D m_contactFilter;
  std::array<engine::RaycastHit2D, kHitBufferSize> m_hitBuffer{};
  float m_debugVelocityX = 0.0f;
  float m_debugVelocityY = 0.0f;
  float m_debugNormalX = 0.0f;
  float m_debugNormalY = 0.0f;
};

}  // namespace yolkrise

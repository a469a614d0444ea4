#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "gameplay/collision/collision_result.hpp"

namespace yolkrise {

/// What the bird's and the eggs' collision handlers share: they follow the stack body they
/// stand on, weigh their body down while on it, and let it go light only once it has lost
/// that ground for the whole loose-from-stack delay.
class StackContactHandler : public vantrel::runtime::VantrelBehaviour {
 public:
  /// The collider of the stack body this one stands on, or none.
  engine::Collider2D* CurrentEggGround() const { return m_currentEggGround.Get(); }
  /// The contact in the vocabulary of the collision rules, from this body's side.
  virtual CollisionResult ClassifyCollision(const engine::Collision2D& collision) const = 0;

 protected:
  virtual void GlueToStack() = 0;
  virtual void LooseFromStack() = 0;

  /// A stack contact began: one from above becomes the ground and glues; without ground
  /// the delayed loose starts.
  void HandleStackContactBegin(const engine::Collision2D& collision);
  /// A dropped coin touched: it is picked up, counted and flies to the counter.
  void PickUpCoin(const engine::Collision2D& collision);

  /// A stack contact that ends and was the ground starts the delayed loose.
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

  void OnDisable() override;

 private:
  void StartDelayedLoose();
  engine::Routine DelayedLooseFromStack(float delay);

  engine::Ref<engine::Collider2D> m_currentEggGround;
  engine::RoutineHandle m_looseRoutine;
};

}  // namespace yolkrise

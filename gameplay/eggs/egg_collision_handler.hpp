#pragma once

#include "engine/object/ref.hpp"
#include "gameplay/collision/collision_result.hpp"
#include "gameplay/collision/stack_contact_handler.hpp"

namespace yolkrise {

class EggController;

/// What each contact of an egg means, and how the egg sticks to the stack: heavy while it
/// rests on another egg or the bird, light once it has lost that ground for the whole
/// loose-from-stack delay.
class EggCollisionHandler : public StackContactHandler {
  ENGINE_COMPONENT("EggCollisionHandler")
 public:
  // Scene data.
  engine::Ref<EggController> Controller;

  /// The contact in the vocabulary of the collision rules, from the egg's side.
  CollisionResult ClassifyCollision(const engine::Collision2D& collision) const override;
  template <class V>
  friend void Fields(V& v, EggCollisionHandler& c) {
    v("EggController", c.Controller);
  }

 protected:
  void GlueToStack() override;
  void LooseFromStack() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

};

}  // namespace yolkrise

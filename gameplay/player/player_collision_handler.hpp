#pragma once

#include "engine/object/ref.hpp"
#include "gameplay/collision/collision_result.hpp"
#include "gameplay/collision/stack_contact_handler.hpp"

namespace yolkrise {

class PlayerController;

/// Turns the bird's contacts into actions of its controller: what kills it, what counts as
/// landing on the stack, what is a perfect landing, what picks up a coin.
class PlayerCollisionHandler : public StackContactHandler {
  ENGINE_COMPONENT("PlayerCollisionHandler")
 public:
  // Scene data.
  engine::Ref<PlayerController> Controller;

  CollisionResult ClassifyCollision(const engine::Collision2D& collision) const override;
  template <class V>
  friend void Fields(V& v, PlayerCollisionHandler& c) {
    v("PlayerController", c.Controller);
  }

 protected:
  void GlueToStack() override;
  void LooseFromStack() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  /// The bird is thrown backwards and spins.
  void KnockBack();
};

}  // namespace yolkrise

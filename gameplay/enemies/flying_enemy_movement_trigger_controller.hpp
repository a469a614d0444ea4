#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"

namespace yolkrise {

/// The area that sets a flying enemy off towards the bird when the bird enters it.
class FlyingEnemyMovementTriggerController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("FlyingEnemyMovementTriggerController")

 public:
  template <class V>
  friend void Fields(V& v, FlyingEnemyMovementTriggerController& c) {
    v("_Physics", c.m_physics);
    v("_Speed", c.m_speed);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<YolkyPhysicsScript> m_physics;
  float m_speed = -8.0f;
};

}  // namespace yolkrise

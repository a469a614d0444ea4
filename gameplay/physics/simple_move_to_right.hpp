#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"

namespace yolkrise {

/// A test aid: every frame sets its physics script's target velocity to (2, 0).
class SimpleMoveToRight : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SimpleMoveToRight")

 public:
  void SetPhysics(YolkyPhysicsScript* physics) { m_physics = physics; }

  template <class V>
  friend void Fields(V& v, SimpleMoveToRight& s) {
    v("Physics", s.m_physics);
  }

 protected:
  void Update() override {
    if (YolkyPhysicsScript* physics = m_physics.Get()) physics->SetTargetVelocity({2.0f, 0.0f});
  }

 private:
  engine::Ref<YolkyPhysicsScript> m_physics;
};

}  // namespace yolkrise

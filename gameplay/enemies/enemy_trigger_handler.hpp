#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class GroundEnemyController;

/// The area before a ground enemy: the bird entering it makes the enemy pop up.
class EnemyTriggerHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("EnemyTriggerHandler")

 public:
  template <class V>
  friend void Fields(V& v, EnemyTriggerHandler& c) {
    v("_EnemyController", c.m_enemyController);
    v("_XOffSet", c.m_xOffset);
  }

 protected:
  /// Shifts its own collider by the offset.
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<GroundEnemyController> m_enemyController;
  float m_xOffset = 0.0f;
};

}  // namespace yolkrise

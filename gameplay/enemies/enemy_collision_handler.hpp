#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class BaseEnemyController;

/// The enemy's trigger: a fever bullet, or the bird's head in fever mode or in a mini-game,
/// kills it; the bird touching a rewarded enemy otherwise makes it fall.
class EnemyCollisionHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("EnemyCollisionHandler")

 public:
  template <class V>
  friend void Fields(V& v, EnemyCollisionHandler& c) {
    v("_EnemyController", c.m_enemyController);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<BaseEnemyController> m_enemyController;
};

}  // namespace yolkrise

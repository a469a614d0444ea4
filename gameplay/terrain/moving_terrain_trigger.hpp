#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class MovingTerrainController;

/// The trigger area before a moving block: the bird entering it starts the block's move.
class MovingTerrainTrigger : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("MovingTerrainTrigger")

 public:
  template <class V>
  friend void Fields(V& v, MovingTerrainTrigger& c) {
    v("_MovingTerrainController", c.m_movingTerrainController);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<MovingTerrainController> m_movingTerrainController;
};

}  // namespace yolkrise

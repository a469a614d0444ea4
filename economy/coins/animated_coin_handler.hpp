#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/coins/animated_coin.hpp"
#include "economy/coins/animated_coin_pool_manager_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Hands out flying coins from their pool.
class AnimatedCoinHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("AnimatedCoinHandler")
 public:
  /// A coin from the pool; null when the pool gives none.
  AnimatedCoin* GetAnimatedCoin();

  template <class V>
  friend void Fields(V& v, AnimatedCoinHandler& c) {
    v("Pool", c.m_pool);
  }

 private:
  engine::Ref<AnimatedCoinPoolManagerComponent> m_pool;
};

}  // namespace yolkrise

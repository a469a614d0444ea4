/*
 * Hands out a coin from the pool, or null when the pool, its object or the AnimatedCoin component
 * is missing.
 */
#include "economy/coins/animated_coin_handler.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

AnimatedCoin* AnimatedCoinHandler::GetAnimatedCoin() {
  AnimatedCoinPoolManagerComponent* pool = m_pool.Get();
  PoolableObject* object = pool ? pool->GetPoolableObject() : nullptr;
  return object ? object->GetComponent<AnimatedCoin>() : nullptr;
}

}  // namespace yolkrise

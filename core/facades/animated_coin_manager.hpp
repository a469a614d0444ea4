#pragma once

#include "engine/math/vec.hpp"

namespace yolkrise {

/// What the economy's coin-flight animation offers the gameplay. Purely visual: the coin
/// count itself is changed by the game flow.
class IAnimatedCoinAnimator {
 public:
  virtual ~IAnimatedCoinAnimator() = default;
  /// A coin flies from the world position to the coin counter.
  virtual void AnimateCoin(engine::Vec3 worldPosition) = 0;
  /// A coin flies from the player's position.
  virtual void AnimateCoin() = 0;
  /// The next coin animation shows this many coins (replacing what was queued).
  virtual void AddCacheAnimation(int /*coins*/) {}
  /// Flies the queued coins after the delay; whether any were queued.
  virtual bool TryAnimatingCacheCoins(float /*delaySeconds*/) { return false; }
};

/// The coin-flight facade of the economy; does nothing while no animator is registered.
class AnimatedCoinManager {
 public:
  /// The economy registers its animator; null unregisters it.
  static void Register(IAnimatedCoinAnimator* animator) { s_animator = animator; }

  static void AnimateCoin(engine::Vec3 worldPosition) {
    if (s_animator) s_animator->AnimateCoin(worldPosition);
  }
  static void AnimateCoin() {
    if (s_animator) s_animator->AnimateCoin();
  }
  static void AddCacheAnimation(int coins) {
    if (s_animator) s_animator->AddCacheAnimation(coins);
  }
  static bool TryAnimatingCacheCoins(float delaySeconds) { return s_animator && s_animator->TryAnimatingCacheCoins(delaySeconds); }

 private:
  static inline IAnimatedCoinAnimator* s_animator = nullptr;
};

}  // namespace yolkrise

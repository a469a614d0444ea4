#pragma once

#include "core/runtime/static_slot.hpp"
#include "engine/math/vec.hpp"

namespace yolkrise {

/// What the economy's coin-flight animation offers the gameplay and the screens. Purely
/// visual: the coin count itself is changed by the caller.
class IAnimatedCoinAnimator {
 public:
  virtual ~IAnimatedCoinAnimator() = default;
  /// A coin flies from the world position to the coin counter.
  virtual void AnimateCoin(engine::Vec3 worldPosition) = 0;
  /// A coin flies from the player's position.
  virtual void AnimateCoin() = 0;
  /// `count` coins fly from the player's position, the first after `delay` seconds.
  virtual void AnimateCoin(int /*count*/, float /*delay*/) {}
  /// A burst spread over about a second; answers when its last coin should arrive.
  virtual float AnimateMassCoin(int /*count*/, float delay) { return delay; }
  virtual float AnimateMassCoinWithPosition(int /*count*/, engine::Vec3 /*worldPosition*/, float delay) { return delay; }
  /// The next coin animation shows this many coins (replacing what was queued).
  virtual void AddCacheAnimation(int /*coins*/) {}
  /// Flies the queued coins; whether there were any.
  virtual bool TryAnimatingCacheCoins(float /*delay*/) { return false; }
  virtual int CachedCoinCount() const { return 0; }
  /// The estimated flight time from the position to the counter.
  virtual float GetCoinAnimationTime(engine::Vec3 /*worldPosition*/) const { return 0.0f; }
};

/// The coin-flight facade of the economy; does nothing while no animator is registered.
class AnimatedCoinManager {
 public:
  /// The economy registers its animator; null unregisters it.
  static void Register(IAnimatedCoinAnimator* animator) { s_animator = animator; }
  static IAnimatedCoinAnimator* Manager() { return s_animator; }

  static void AnimateCoin(engine::Vec3 worldPosition) {
    if (s_animator) s_animator->AnimateCoin(worldPosition);
  }
  static void AnimateCoin() {
    if (s_animator) s_animator->AnimateCoin();
  }
  static void AnimateCoin(int count, float delay) {
    if (s_animator) s_animator->AnimateCoin(count, delay);
  }
  static float AnimateMassCoin(int count, float delay) { return s_animator ? s_animator->AnimateMassCoin(count, delay) : delay; }
  static float AnimateMassCoinWithPosition(int count, engine::Vec3 worldPosition, float delay) {
    return s_animator ? s_animator->AnimateMassCoinWithPosition(count, worldPosition, delay) : delay;
  }
  static void AddCacheAnimation(int coins) {
    if (s_animator) s_animator->AddCacheAnimation(coins);
  }
  static bool TryAnimatingCacheCoins(float delay) { return s_animator && s_animator->TryAnimatingCacheCoins(delay); }
  static int CachedCoinCount() { return s_animator ? s_animator->CachedCoinCount() : 0; }
  static float GetCoinAnimationTime(engine::Vec3 worldPosition) {
    return s_animator ? s_animator->GetCoinAnimationTime(worldPosition) : 0.0f;
  }

 private:
  static inline vantrel::runtime::StaticSlot<IAnimatedCoinAnimator*> s_animator;
};

}  // namespace yolkrise

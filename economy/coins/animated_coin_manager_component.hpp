#pragma once

#include <optional>
#include <string_view>

#include "core/facades/animated_coin_manager.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/coins/animated_coin_handler.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"

namespace yolkrise {

/// Launches the coins that fly to the on-screen coin counter (one manager per scene that
/// shows coins; the one created last serves `AnimatedCoinManager`). A start position in the
/// game world is carried to the UI camera's view through the screen, so the coin appears
/// where the player saw it; the counter is the object tagged "AnimatedCoinDestination".
class AnimatedCoinManagerComponent : public vantrel::runtime::VantrelBehaviour, public IAnimatedCoinAnimator {
  ENGINE_COMPONENT("AnimatedCoinManagerComponent")
 public:
  static constexpr std::string_view kDestinationTag = "AnimatedCoinDestination";
  static constexpr float kMinCoinInterval = 0.02f;
  /// The most coins one animation flies, whatever the amount it shows: the amount itself is
  /// paid by the caller, the flight only shows it.
  static constexpr int kMaxFlyingCoins = 50;
  /// The speed the flight-time estimate assumes.
  static constexpr float kEstimateUnitsPerSecond = 100.0f;

  void AnimateCoin(engine::Vec3 worldPosition) override;
  void AnimateCoin() override;
  void AnimateCoin(int count, float delay) override;
  float AnimateMassCoin(int count, float delay) override;
  float AnimateMassCoinWithPosition(int count, engine::Vec3 worldPosition, float delay) override;
  void AddCacheAnimation(int coins) override { m_cachedCoinCount = coins; }
  bool TryAnimatingCacheCoins(float delay) override;
  int CachedCoinCount() const override { return m_cachedCoinCount; }
  float GetCoinAnimationTime(engine::Vec3 worldPosition) const override;

  float CoinInterval = 0.1f;

  template <class V>
  friend void Fields(V& v, AnimatedCoinManagerComponent& c) {
    v("CoinHandler", c.m_coinHandler);
    v("CoinInterval", c.CoinInterval);
  }

 protected:
  void Awake() override { AnimatedCoinManager::Register(this); }
  void OnDestroy() override;

 private:
  /// The position seen through the game camera, placed where the UI camera shows it;
  /// nothing while either camera is missing.
  static std::optional<engine::Vec3> ToUiWorld(engine::Vec3 worldPosition);
  static engine::Vec3 PlayerPosition();
  /// The counter's transform, cached while it stays active.
  const engine::Transform* Destination() const;
  /// Seconds between the coins of a burst spread over about a second.
  float MassCoinStep(int count) const;
  /// Launches coin i after delay + step × i, from the position or, without one, from the
  /// player's position at that moment; answers when the last should arrive.
  float LaunchMassBurst(int count, float delay, std::optional<engine::Vec3> from);
  engine::Routine LaunchLater(float seconds, std::optional<engine::Vec3> from);

  engine::Ref<AnimatedCoinHandler> m_coinHandler;
  int m_cachedCoinCount = 0;
  mutable engine::Ref<engine::GameObject> m_destination;
};

}  // namespace yolkrise

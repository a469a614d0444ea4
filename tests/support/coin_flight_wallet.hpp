#pragma once

#include <vector>

#include "core/facades/animated_coin_manager.hpp"
#include "engine/loop/world.hpp"
#include "tests/support/test_wallet.hpp"

namespace yolkrise::testing {

/// A wallet that also stands in for the coin flights, registered with both facades while it
/// lives: each payment is noted with the running world's clock, and the coin count of the
/// last queued coin animation is kept (-1 while none was queued).
struct CoinFlightWallet : TestWallet, IAnimatedCoinAnimator {
  CoinFlightWallet() { AnimatedCoinManager::Register(this); }
  ~CoinFlightWallet() override { AnimatedCoinManager::Register(nullptr); }

  std::vector<double> paidAt;
  int animationQueue = -1;

  void AddCoins(std::int32_t amount) override {
    TestWallet::AddCoins(amount);
    if (const engine::World* world = engine::World::TryCurrent()) paidAt.push_back(world->GetTime().TimeSinceStart());
  }
  void AnimateCoin(engine::Vec3) override {}
  void AnimateCoin() override {}
  void AddCacheAnimation(int queued) override { animationQueue = queued; }
};

}  // namespace yolkrise::testing

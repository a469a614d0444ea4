#pragma once

#include <cstdint>

#include "core/facades/coin_utility.hpp"

namespace yolkrise::testing {

/// The economy's coin count as a plain number, registered with the coin facade while it lives.
struct TestWallet : ICoinManager {
  TestWallet() { CoinUtility::Register(this); }
  ~TestWallet() override { CoinUtility::Register(nullptr); }
  TestWallet(const TestWallet&) = delete;
  TestWallet& operator=(const TestWallet&) = delete;

  std::int32_t coins = 0;
  std::int32_t CurrentCoinCount() const override { return coins; }
  void AddCoins(std::int32_t amount) override { coins += amount; }
  void SubtractCoins(std::int32_t amount) override { coins -= amount; }
  void SetCoins(std::int32_t count) override { coins = count; }
};

}  // namespace yolkrise::testing

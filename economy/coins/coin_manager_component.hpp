#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/facades/coin_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/security/masked_int.hpp"
#include "economy/coins/mini_game_coin_tally.hpp"

namespace yolkrise {

/// Owns the player's coin balance, kept masked in memory. Every change is clamped to
/// 0 .. 2,147,483,647 (sums are taken in 64 bits, so a large reward never wraps round to a
/// negative balance and so to 0), written to the save data (which its caller then saves)
/// and announced with `CoinCountChangedEvent`. Reached through `CoinUtility`; it also
/// serves the mini-game coin tally.
class CoinManagerComponent : public vantrel::runtime::VantrelBehaviour,
                             public vantrel::runtime::IGameComponent,
                             public vantrel::runtime::IOrderedGameComponent,
                             public ICoinManager {
  ENGINE_COMPONENT("CoinManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::CoinManager;
  }

  std::int32_t CurrentCoinCount() const override { return m_coinCount.Get(); }
  std::optional<std::string_view> CurrentCoinCountBucket() const override;
  void AddCoins(std::int32_t amount) override;
  void SubtractCoins(std::int32_t amount) override;
  void SetCoins(std::int32_t count) override { SetCoinCount(count); }
  /// What memory holds: the balance times the run's multiplier.
  std::int64_t MaskedCoinCount() const { return m_coinCount.Masked(); }

  template <class V>
  friend void Fields(V&, CoinManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  /// The change operation: clamps, masks, writes the save data, announces.
  void SetCoinCount(std::int64_t value);

  MaskedInt m_coinCount;
  MiniGameCoinTally m_miniGameCoins;
};

}  // namespace yolkrise

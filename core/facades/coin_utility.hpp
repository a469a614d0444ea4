#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the economy's coin manager offers the core and the gameplay.
class ICoinManager {
 public:
  virtual ~ICoinManager() = default;
  virtual std::int32_t CurrentCoinCount() const = 0;
  virtual void AddCoins(std::int32_t amount) = 0;
  virtual void SubtractCoins(std::int32_t amount) = 0;
  virtual void SetCoins(std::int32_t count) = 0;
  /// The analytics' label of the balance's range ("0-50" ... "1500+").
  virtual std::optional<std::string_view> CurrentCoinCountBucket() const { return std::nullopt; }
};

/// The coin facade of the economy. Reads answer 0 and writes do nothing while no coin
/// manager is registered.
class CoinUtility {
 public:
  /// The economy registers its manager; null unregisters it.
  static void Register(ICoinManager* manager) { s_manager = manager; }

  static std::int32_t CurrentCoinCount() { return s_manager ? s_manager->CurrentCoinCount() : 0; }
  /// No label while no manager is registered.
  static std::optional<std::string_view> CurrentCoinCountBucket() {
    return s_manager ? s_manager->CurrentCoinCountBucket() : std::nullopt;
  }
  static void AddCoins(std::int32_t amount) {
    if (s_manager) s_manager->AddCoins(amount);
  }
  static void SubtractCoins(std::int32_t amount) {
    if (s_manager) s_manager->SubtractCoins(amount);
  }
  static void SetCoins(std::int32_t count) {
    if (s_manager) s_manager->SetCoins(count);
  }

 private:
  static inline vantrel::runtime::StaticSlot<ICoinManager*> s_manager;
};

}  // namespace yolkrise

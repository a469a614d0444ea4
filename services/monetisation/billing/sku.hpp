#pragma once

#include <cstdint>
#include <string>

namespace vantrel::billing {

/// A product as the store knows it.
struct Sku {
  enum class Type : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

  std::string ID;
  Type SkuType = Type::Consumable;
};

}  // namespace vantrel::billing

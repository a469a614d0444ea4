#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::billing {

enum class SkuType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product of the store.
struct Sku {
  std::string ID;
  SkuType Type = SkuType::Consumable;
};

using SkuArray = std::vector<Sku>;

template <class V>
void Fields(V& v, Sku& s) {
  v("ID", s.ID);
  v("SkuType", s.Type);
}

/// A store's key and products, as the billing feature's asset holds them.
struct StoreProducts {
  std::string PublicKey;
  SkuArray SkuList;
};

template <class V>
void Fields(V& v, StoreProducts& p) {
  v("PublicKey", p.PublicKey);
  v("SkuList", p.SkuList);
}

}  // namespace vantrel::billing

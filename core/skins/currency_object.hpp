#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/json_fwd.hpp"

namespace vantrel::runtime {

/// A currency of the maker's generic store model, known by its name. Prices name it by
/// sharing one object, so a price can be looked up by the object itself.
struct CurrencyObject {
  std::string CurrencyName;
};

template <class V>
void Fields(V& v, CurrencyObject& c) {
  v("CurrencyName", c.CurrencyName);
}

}  // namespace vantrel::runtime

namespace engine::serialization {

/// A currency named by its asset, `{"asset": "Store/Coins"}`: every price naming that asset
/// shares the one loaded object, which is what a look-up by the currency itself compares.
template <>
struct JsonValue<std::shared_ptr<const vantrel::runtime::CurrencyObject>> {
  static bool Read(const Json& j, std::shared_ptr<const vantrel::runtime::CurrencyObject>& v, const std::string& path,
                   std::vector<std::string>& errors);
  static Json Write(const std::shared_ptr<const vantrel::runtime::CurrencyObject>& v);
};

}  // namespace engine::serialization

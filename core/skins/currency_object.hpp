#pragma once

#include <string>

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

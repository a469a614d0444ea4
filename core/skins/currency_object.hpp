#pragma once

#include <memory>
#include <string>

#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"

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
                   std::vector<std::string>& errors) {
    const auto it = j.is_object() ? j.find("asset") : j.end();
    if (it == j.end() || !it->is_string()) return ReportType(path, "a currency asset link {\"asset\": \"Path\"}", errors);
    const std::string target = it->get<std::string>();
    v = Resources::Load<vantrel::runtime::CurrencyObject>(target);
    if (v) return true;
    errors.push_back(path + ": currency '" + target + "' not found");
    return false;
  }
  static Json Write(const std::shared_ptr<const vantrel::runtime::CurrencyObject>& v) {
    const std::string target = v ? Resources::PathOf(v.get()) : std::string();
    return target.empty() ? Json(nullptr) : Json{{"asset", target}};
  }
};

}  // namespace engine::serialization

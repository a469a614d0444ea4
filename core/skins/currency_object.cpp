/*
 * Converts between a currency's JSON link and the shared asset object: reading loads the object by
 * its path, writing asks the resources for the path of the object.
 */
#include "core/skins/currency_object.hpp"

#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine::serialization {

using vantrel::runtime::CurrencyObject;

bool JsonValue<std::shared_ptr<const CurrencyObject>>::Read(const Json& j, std::shared_ptr<const CurrencyObject>& v,
                                                            const std::string& path, std::vector<std::string>& errors) {
  // A value that is no object gets end() too, so it is reported just like a missing "asset".
  const auto it = j.is_object() ? j.find("asset") : j.end();
  if (it == j.end() || !it->is_string()) return ReportType(path, "a currency asset link {\"asset\": \"Path\"}", errors);
  const std::string target = it->get<std::string>();
  v = Resources::Load<CurrencyObject>(target);
  if (v) return true;
  errors.push_back(path + ": currency '" + target + "' not found");
  return false;
}

Json JsonValue<std::shared_ptr<const CurrencyObject>>::Write(const std::shared_ptr<const CurrencyObject>& v) {
  const std::string target = v ? Resources::PathOf(v.get()) : std::string();
  // A null pointer and an object without a path both become JSON null.
  return target.empty() ? Json(nullptr) : Json{{"asset", target}};
}

}  // namespace engine::serialization

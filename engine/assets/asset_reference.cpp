#include "engine/assets/asset_reference.hpp"

#include "engine/serialization/json_fields.hpp"

namespace engine::serialization {

bool JsonValue<AssetReference>::Read(const Json& j, AssetReference& v, const std::string& path,
                                     std::vector<std::string>& errors) {
  if (j.is_null()) {
    v = AssetReference();
    return true;
  }
  const auto it = j.is_object() ? j.find("address") : j.end();
  if (it == j.end() || !it->is_string()) return ReportType(path, "an addressable asset {\"address\": \"Address\"}", errors);
  v = AssetReference(it->get<std::string>());
  return true;
}

Json JsonValue<AssetReference>::Write(const AssetReference& v) {
  return v.RuntimeKeyIsValid() ? Json{{"address", v.RuntimeKey()}} : Json(nullptr);
}

}  // namespace engine::serialization

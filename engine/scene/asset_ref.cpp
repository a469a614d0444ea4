/*
 * Converts an asset link between its JSON form and the path it holds; the path is checked against
 * the resources when read, while writing puts out whatever is held.
 */
#include "engine/scene/asset_ref.hpp"

#include "engine/serialization/json_fields.hpp"

namespace engine::serialization {

bool JsonValue<AssetPath>::Read(const Json& j, AssetPath& v, const std::string& path,
                                std::vector<std::string>& errors) {
  if (j.is_null()) {
    v = AssetPath();
    return true;
  }
  const auto it = j.is_object() ? j.find("asset") : j.end();
  // A value of the wrong shape leaves `v` as it was, whereas null and an unknown path both clear
  // it.
  if (it == j.end() || !it->is_string()) return ReportType(path, "an asset link {\"asset\": \"Path\"}", errors);
  std::string target = it->get<std::string>();
  if (!Resources::Exists(target)) {
    v = AssetPath();
    errors.push_back(path + ": asset '" + target + "' not found");
    return false;
  }
  v = AssetPath(std::move(target));
  return true;
}

Json JsonValue<AssetPath>::Write(const AssetPath& v) {
  return v.Empty() ? Json(nullptr) : Json{{"asset", v.Path()}};
}

}  // namespace engine::serialization

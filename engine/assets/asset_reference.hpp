#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/json_fields.hpp"

namespace engine {

/// A field naming an addressable asset by its address, written `{"address": "Skins/Cape"}`
/// in scene data (null for none). Loads go through `Addressables`.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string address) : m_address(std::move(address)) {}

  const std::string& RuntimeKey() const { return m_address; }
  bool RuntimeKeyIsValid() const { return !m_address.empty(); }
  explicit operator bool() const { return RuntimeKeyIsValid(); }
  bool operator==(const AssetReference&) const = default;

 private:
  std::string m_address;
};

}  // namespace engine

namespace engine::serialization {

template <>
struct JsonValue<AssetReference> {
  static bool Read(const Json& j, AssetReference& v, const std::string& path, std::vector<std::string>& errors) {
    if (j.is_null()) {
      v = AssetReference();
      return true;
    }
    const auto it = j.is_object() ? j.find("address") : j.end();
    if (it == j.end() || !it->is_string())
      return ReportType(path, "an addressable asset {\"address\": \"Address\"}", errors);
    v = AssetReference(it->get<std::string>());
    return true;
  }
  static Json Write(const AssetReference& v) {
    return v.RuntimeKeyIsValid() ? Json{{"address", v.RuntimeKey()}} : Json(nullptr);
  }
};

}  // namespace engine::serialization

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/json_fwd.hpp"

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
  static bool Read(const Json& j, AssetReference& v, const std::string& path, std::vector<std::string>& errors);
  static Json Write(const AssetReference& v);
};

}  // namespace engine::serialization

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine {

/// A field naming a resource of the assets by its path, written `{"asset": "LevelPieces/CP1"}`.
/// Loads through `Resources` when asked, so holding one costs nothing.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }
  bool Empty() const { return m_path.empty(); }
  explicit operator bool() const { return !m_path.empty(); }
  /// The resource, or none when the field is empty or the resource cannot be loaded.
  std::shared_ptr<T> Load() const { return m_path.empty() ? nullptr : Resources::Load<T>(m_path); }

  bool operator==(const AssetRef&) const = default;

 private:
  std::string m_path;
};

}  // namespace engine

namespace engine::serialization {

/// `{"asset": "Path"}` or null. A path with no resource behind it is reported and leaves
/// the field empty, so a broken asset link shows up when the data is read, not when used.
template <class T>
struct JsonValue<AssetRef<T>> {
  static bool Read(const Json& j, AssetRef<T>& v, const std::string& path, std::vector<std::string>& errors) {
    if (j.is_null()) {
      v = AssetRef<T>();
      return true;
    }
    const auto it = j.is_object() ? j.find("asset") : j.end();
    if (it == j.end() || !it->is_string()) return ReportType(path, "an asset link {\"asset\": \"Path\"}", errors);
    const std::string target = it->template get<std::string>();
    if (!Resources::Exists(target)) {
      v = AssetRef<T>();
      errors.push_back(path + ": asset '" + target + "' not found");
      return false;
    }
    v = AssetRef<T>(target);
    return true;
  }
  static Json Write(const AssetRef<T>& v) { return v.Empty() ? Json(nullptr) : Json{{"asset", v.Path()}}; }
};

}  // namespace engine::serialization

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// What every asset link holds, whatever it loads as: the resource's path.
class AssetPath {
 public:
  AssetPath() = default;
  explicit AssetPath(std::string path) : m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }
  bool Empty() const { return m_path.empty(); }
  explicit operator bool() const { return !m_path.empty(); }

  bool operator==(const AssetPath&) const = default;

 private:
  std::string m_path;
};

/// A field naming a resource of the assets by its path, written `{"asset": "LevelPieces/CP1"}`.
/// Loads through `Resources` when asked, so holding one costs nothing.
template <class T>
class AssetRef : public AssetPath {
 public:
  using AssetPath::AssetPath;

  /// The resource, or none when the field is empty or the resource cannot be loaded.
  std::shared_ptr<T> Load() const { return Empty() ? nullptr : Resources::Load<T>(Path()); }

  bool operator==(const AssetRef&) const = default;
};

}  // namespace engine

namespace engine::serialization {

/// `{"asset": "Path"}` or null. A path with no resource behind it is reported and leaves
/// the field empty, so a broken asset link shows up when the data is read, not when used.
template <>
struct JsonValue<AssetPath> {
  static bool Read(const Json& j, AssetPath& v, const std::string& path, std::vector<std::string>& errors);
  static Json Write(const AssetPath& v);
};
template <class T>
struct JsonValue<AssetRef<T>> : JsonValue<AssetPath> {};

}  // namespace engine::serialization

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/scene/prefab.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// The build's named resources: JSON files under the streaming-assets folder
/// (`Paths::StreamingAssetsPath`, the shipped `assets/` by default), loaded by a path
/// without extension ("PlayerSettings", "LevelPieces/CP1"). A record type is read through
/// its field table over its default values; `Prefab` loads an object template. Loaded
/// resources are shared: the same path and type answer the same instance until
/// `UnloadUnusedAssets` drops the ones nobody holds. Main thread only.
class Resources {
 public:
  /// The folder resources are read from: the streaming-assets folder.
  static std::filesystem::path Root();
  /// Forgets every loaded resource and every parsed file (after the folder changed, and
  /// between tests).
  static void Clear();

  /// The file behind a resource path (`<root>/<path>.json`, or `<root>/<path>` when that is
  /// a file of its own kind such as an image); none for a missing resource or a path that
  /// would leave the root (absolute, or with a ".." part).
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  static bool Exists(std::string_view path) { return Locate(path).has_value(); }

  /// The resource at `path`, or none (with a log line) when it is missing or unreadable.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    const KeyView key{path, std::type_index(typeid(T))};
    if (auto it = Cache().find(key); it != Cache().end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> made = Read<T>(path);
    if (!made) return nullptr;
    Cache().emplace(Key{std::string(path), key.second}, made);
    return made;
  }

  /// Forgets every loaded resource that nothing outside the cache holds any more.
  static void UnloadUnusedAssets();
  /// The path a loaded resource was loaded from; empty for anything not loaded here.
  static std::string PathOf(const void* resource);

  /// The JSON of a resource, read from its file on every call; none, with a log line, when it
  /// is missing or not valid JSON. A file read again with the same bytes answers the tree
  /// parsed before (every level loads its scene and its pieces' prefabs again), so the tree
  /// is shared and never changes.
  static std::shared_ptr<const serialization::Json> ReadSharedJson(std::string_view path);
  /// The same as a tree of the caller's own.
  static std::optional<serialization::Json> ReadJson(std::string_view path);
  /// The resource's file relative to the root, as reports name it.
  static std::string FileName(std::string_view path);
  /// Logs a problem of the resource at `path`, naming its file.
  static void ReportProblem(std::string_view path, std::string_view problem);

 private:
  /// The resource at `path` read afresh, or none (with a log line). Defined in resources.cpp
  /// for `Prefab`; a record type's reading is compiled once, where JSON is at hand
  /// (`ENGINE_RECORD_RESOURCE` of "engine/scene/record_resource.hpp").
  template <class T>
  static std::shared_ptr<T> Read(std::string_view path);

  using Key = std::pair<std::string, std::type_index>;
  using KeyView = std::pair<std::string_view, std::type_index>;
  // Looks a loaded resource up by a view of its path: a load of one already loaded (every
  // egg laid reads its speed) builds no key.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return KeyView(a.first, a.second) < KeyView(b.first, b.second);
    }
  };
  using CacheMap = std::map<Key, std::shared_ptr<void>, KeyLess>;
  static CacheMap& Cache();
};

template <>
std::shared_ptr<Prefab> Resources::Read<Prefab>(std::string_view path);

}  // namespace engine

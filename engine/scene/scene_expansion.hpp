#pragma once

#include <string>
#include <vector>

#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// Turns scene data that instantiates prefabs into one plain tree of objects.
///
/// Each scene or prefab is a scope: the paths written in it are relative to it. The
/// expanded root of a prefab instance carries `"$scope": id`, so the objects below it
/// resolve their links inside the prefab; values a scene writes over a prefab's fields
/// (its overrides) carry the scene's scope instead, so their paths stay the scene's. Keys
/// starting with "$" are the builder's own: those written in files are dropped.
class SceneExpansion {
 public:
  /// Starts a scope for a file (the scene's or a prefab's); returns its id.
  int AddScope(std::string file);
  int ScopeCount() const { return static_cast<int>(m_scopeFiles.size()); }
  const std::string& ScopeFile(int scope) const { return m_scopeFiles.at(static_cast<std::size_t>(scope)); }

  /// The object `node` (written in `scope`, under the object at `parentPath`) with every
  /// prefab instance in it replaced by the prefab's objects, overrides applied. Null when
  /// the node cannot be built at all; every problem is added to `problems`.
  serialization::Json Expand(const serialization::Json& node, int scope, const std::string& parentPath,
                             std::vector<std::string>& problems);

  /// The object's "name", or "GameObject" when it has none.
  static std::string NameOf(const serialization::Json& node);

  /// Every prefab path that this object and its children instantiate, for loading ahead.
  static void CollectPrefabPaths(const serialization::Json& node, std::vector<std::string>& out);

 private:
  // `name`, when given, stands for the node's own "name": an instance names its prefab's
  // root without a copy of the prefab's tree.
  serialization::Json Expand(const serialization::Json& node, const serialization::Json* name, int scope,
                             const std::string& parentPath, std::vector<std::string>& problems);
  serialization::Json ExpandInstance(const serialization::Json& node, const serialization::Json* name, int scope,
                                     const std::string& parentPath, std::vector<std::string>& problems);
  static std::string NameText(const serialization::Json* name);
  void ApplyOverride(serialization::Json& target, const serialization::Json& changes, int scope,
                     const std::string& objectPath, std::vector<std::string>& problems);

  std::vector<std::string> m_scopeFiles;
  std::vector<std::string> m_openPrefabs;  // instances being expanded, to refuse a prefab inside itself
};

}  // namespace engine

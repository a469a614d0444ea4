#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// One object to make, with every prefab instance above it replaced by the prefab's objects
/// and the overrides applied. Its values point into the data they were written in (a scene's
/// or a prefab's shared tree, which never changes), or into a copy of the expansion's own when
/// an override changed them: building a level copies only what its instances change.
struct ExpandedObject {
  struct Component {
    const serialization::Json* data = nullptr;    // the entry of the "components" list
    const serialization::Json* fields = nullptr;  // its "fields", or null when it has none
    std::uint32_t id = 0;                         // the original's, in a copy of an object
    bool fieldsOwned = false;                     // `fields` is the expansion's own copy
  };

  std::string name;
  int scope = -1;        // a prefab instance's root: the scope its objects resolve their links in
  std::uint32_t id = 0;  // the original's, in a copy of an object
  const serialization::Json* tag = nullptr;
  const serialization::Json* layer = nullptr;
  const serialization::Json* active = nullptr;
  const serialization::Json* transform = nullptr;
  bool transformOwned = false;  // `transform` is the expansion's own copy, which overrides change
  bool componentsNotList = false;
  std::vector<Component> components;
  std::vector<ExpandedObject> children;
};

/// Turns scene data that instantiates prefabs into one tree of objects to make.
///
/// Each scene or prefab is a scope: the paths written in it are relative to it. The
/// expanded root of a prefab instance carries its scope, so the objects below it resolve
/// their links inside the prefab; values a scene writes over a prefab's fields (its
/// overrides) carry the scene's scope instead (`"$scope"` in the changed value), so their
/// paths stay the scene's. Keys starting with "$" are the builder's own: those written in
/// files are dropped (data holding any is copied without them; other data is read in place).
class SceneExpansion {
 public:
  SceneExpansion();
  ~SceneExpansion();
  SceneExpansion(const SceneExpansion&) = delete;
  SceneExpansion& operator=(const SceneExpansion&) = delete;

  /// Starts a scope for a file (the scene's or a prefab's); returns its id.
  int AddScope(std::string file);
  int ScopeCount() const { return static_cast<int>(m_scopeFiles.size()); }
  const std::string& ScopeFile(int scope) const { return m_scopeFiles.at(static_cast<std::size_t>(scope)); }

  /// Keeps a scene's data until the expansion is destroyed, as the objects expanded from it
  /// point into it; true when its values can be read in place (it has none of the builder's keys).
  bool Hold(std::shared_ptr<const serialization::Json> tree);
  /// The same for a prefab's data.
  bool Hold(const Prefab& prefab);

  /// The object `node` (written in `scope`, under the object at `parentPath`, in held data
  /// for which `Hold` answered `inPlace`), with every prefab instance in it replaced by the
  /// prefab's objects, overrides applied. None when the node cannot be built at all; every
  /// problem is added to `problems`.
  std::optional<ExpandedObject> Expand(const serialization::Json& node, bool inPlace, int scope,
                                       const std::string& parentPath, std::vector<std::string>& problems);
  /// A tree written by the builder itself (a copy of existing objects, whose "$id" keys name
  /// the originals), kept until the expansion is destroyed.
  ExpandedObject FromBuilderTree(serialization::Json tree);

  /// The object's "name", or "GameObject" when it has none.
  static std::string NameOf(const serialization::Json& node);
  /// True when some object in `tree` has a key starting with "$".
  static bool HasBuilderKeys(const serialization::Json& tree);

  /// Every prefab path that this object and its children instantiate, for loading ahead.
  static void CollectPrefabPaths(const serialization::Json& node, std::vector<std::string>& out);

 private:
  // `name`, when given, stands for the node's own "name": an instance names its prefab's
  // root without a copy of the prefab's tree. `inPlace`: the node's tree has none of the
  // builder's keys, so its values are used where they are.
  std::optional<ExpandedObject> Expand(const serialization::Json& node, bool inPlace, const serialization::Json* name,
                                       int scope, const std::string& parentPath, std::vector<std::string>& problems);
  std::optional<ExpandedObject> ExpandInstance(const serialization::Json& node, bool inPlace,
                                               const serialization::Json* name, int scope,
                                               const std::string& parentPath, std::vector<std::string>& problems);
  static std::string NameText(const serialization::Json* name);
  void ApplyOverride(ExpandedObject& target, const serialization::Json& changes, bool inPlace, int scope,
                     const std::string& objectPath, std::vector<std::string>& problems);
  void ApplyOverrideKey(ExpandedObject& target, const std::string& key, const serialization::Json& value,
                        bool inPlace, int scope, const std::string& objectPath, std::vector<std::string>& problems);
  // The value as the object reads it: itself when its tree is read in place, else a copy
  // without the builder's keys.
  const serialization::Json* Use(const serialization::Json& value, bool inPlace);
  serialization::Json& Own(serialization::Json value);
  ExpandedObject FromBuilderNode(const serialization::Json& node);

  std::vector<std::string> m_scopeFiles;
  std::vector<std::string> m_openPrefabs;  // instances being expanded, to refuse a prefab inside itself
  std::vector<std::shared_ptr<const serialization::Json>> m_trees;  // the data the objects point into
  std::vector<std::unique_ptr<serialization::Json>> m_owned;        // values copied to be changed
};

}  // namespace engine

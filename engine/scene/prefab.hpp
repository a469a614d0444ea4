#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// An object template: the data of one object tree in the scene format, loaded from the
/// assets (`Resources::Load<Prefab>`) and cloned by `Instantiate`.
class Prefab {
 public:
  /// `path` is the resource path ("LevelPieces/CP1"), `file` the file named in reports.
  Prefab(std::string path, std::string file, serialization::Json root);
  /// The same over a tree shared with others (a parsed file's).
  static std::shared_ptr<Prefab> Sharing(std::string path, std::string file,
                                         std::shared_ptr<const serialization::Json> root);

  const std::string& Path() const { return m_path; }
  const std::string& File() const { return m_file; }
  const serialization::Json& Root() const { return *m_root; }
  const std::shared_ptr<const serialization::Json>& SharedRoot() const { return m_root; }
  /// True when some object in the tree has a key starting with "$" (the scene builder's own
  /// keys, which it drops from files); worked out once.
  bool HoldsBuilderKeys() const;

 private:
  std::string m_path;
  std::string m_file;
  // Held by pointer so that naming a prefab costs no JSON; the tree never changes once read.
  std::shared_ptr<const serialization::Json> m_root;
  mutable std::optional<bool> m_builderKeys;
};

}  // namespace engine

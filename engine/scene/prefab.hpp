#pragma once

#include <memory>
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

  const std::string& Path() const { return m_path; }
  const std::string& File() const { return m_file; }
  const serialization::Json& Root() const { return *m_root; }

 private:
  std::string m_path;
  std::string m_file;
  // Held by pointer so that naming a prefab costs no JSON; the tree never changes once read.
  std::shared_ptr<const serialization::Json> m_root;
};

}  // namespace engine

#pragma once

#include <string>
#include <utility>

#include "engine/serialization/json_fields.hpp"

namespace engine {

/// An object template: the data of one object tree in the scene format, loaded from the
/// assets (`Resources::Load<Prefab>`) and cloned by `Instantiate`.
class Prefab {
 public:
  /// `path` is the resource path ("LevelPieces/CP1"), `file` the file named in reports.
  Prefab(std::string path, std::string file, serialization::Json root)
      : m_path(std::move(path)), m_file(std::move(file)), m_root(std::move(root)) {}

  const std::string& Path() const { return m_path; }
  const std::string& File() const { return m_file; }
  const serialization::Json& Root() const { return m_root; }

 private:
  std::string m_path;
  std::string m_file;
  serialization::Json m_root;
};

}  // namespace engine

/*
 * Keeps a parsed object tree behind a shared pointer, so that several prefabs can use one tree,
 * and remembers whether it holds builder keys.
 */
#include "engine/scene/prefab.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/scene_expansion.hpp"

namespace engine {

Prefab::Prefab(std::string path, std::string file, serialization::Json root)
    : m_path(std::move(path)), m_file(std::move(file)), m_root(std::make_shared<const serialization::Json>(std::move(root))) {}

std::shared_ptr<Prefab> Prefab::Sharing(std::string path, std::string file,
                                        std::shared_ptr<const serialization::Json> root) {
  auto prefab = std::make_shared<Prefab>(std::move(path), std::move(file), serialization::Json());
  // Replaces the null tree the constructor was given before the prefab is handed out, so no key
  // scan has run on it.
  prefab->m_root = std::move(root);
  return prefab;
}

bool Prefab::HoldsBuilderKeys() const {
  if (!m_builderKeys) m_builderKeys = SceneExpansion::HasBuilderKeys(*m_root);
  return *m_builderKeys;
}

}  // namespace engine

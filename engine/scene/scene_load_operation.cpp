/*
 * Collects the prefab paths that one object tree names and appends those not yet seen in this load
 * to its pending list.
 */
#include "engine/scene/scene_load_operation.hpp"

#include "engine/scene/scene_expansion.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine {

void SceneLoadOperation::QueuePrefabsOf(const serialization::Json& node) {
  std::vector<std::string> found;
  SceneExpansion::CollectPrefabPaths(node, found);
  for (std::string& path : found)
    if (m_seenPrefabs.insert(path).second) m_pendingPrefabs.push_back(std::move(path));
}

}  // namespace engine

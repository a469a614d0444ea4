#include "engine/scene/prefab.hpp"

#include <nlohmann/json.hpp>

namespace engine {

Prefab::Prefab(std::string path, std::string file, serialization::Json root)
    : m_path(std::move(path)), m_file(std::move(file)), m_root(std::make_shared<const serialization::Json>(std::move(root))) {}

}  // namespace engine

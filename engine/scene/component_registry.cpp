/*
 * Looks up registered component types and their wired methods by name, answering null for a name
 * that is not there.
 */
#include "engine/scene/component_registry.hpp"

namespace engine {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
  const auto it = m_entries.find(typeName);
  // Map entries stay where they are, so this pointer survives later registrations.
  return it == m_entries.end() ? nullptr : &it->second;
}

const std::any* FindWiredMethod(const ComponentRegistry& registry, std::string_view typeName, std::string_view method) {
  const ComponentRegistry::Entry* entry = registry.Find(typeName);
  if (!entry) return nullptr;
  const auto it = entry->methods.find(method);
  return it == entry->methods.end() ? nullptr : &it->second;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine {

/// A record resource: the type's default values overwritten by its file through its field
/// table; each field of the wrong type is reported and keeps its default.
template <class T>
std::shared_ptr<T> Resources::Read(std::string_view path) {
  static_assert(serialization::Record<T>, "a resource is a Prefab or a record with a field table");
  std::optional<serialization::Json> json = ReadJson(path);
  if (!json) return nullptr;
  auto made = std::make_shared<T>();
  for (const std::string& error : serialization::OverwriteFromJson(*json, *made)) ReportProblem(path, error);
  return made;
}

}  // namespace engine

/// Compiles the reading of the record type `T` as a resource, once for the whole program:
/// written at namespace scope in the `record_resources.cpp` of the type's layer (or room), so
/// the files that load it (`Resources::Load<T>`, `AssetRef<T>::Load`) need no JSON. A type
/// loaded without one fails to link, naming `Resources::Read<T>`.
#define ENGINE_RECORD_RESOURCE(T) template std::shared_ptr<T> engine::Resources::Read<T>(std::string_view)

/*
 * Keeps the table from class names to model factories that loading consults. Classes have to be
 * registered before a lookup can find them.
 */
#include "core/models/type_resolver.hpp"

#include <map>

#include "core/models/empty_model.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::models {

namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, ModelType, std::less<>>& Types() {
  static std::map<std::string, ModelType, std::less<>> types;
  return types;
}

}  // namespace

void TypeResolver::Register(ModelType type) {
  // The name is copied first because the next line moves the whole type, its name included.
  // Registering a name again replaces its entry.
  std::string name = type.name;
  Types().insert_or_assign(std::move(name), std::move(type));
}

const ModelType* TypeResolver::GetGlobalType(std::string_view name) {
  const auto& types = Types();
  auto it = types.find(name);
  // The pointer leads into the map: later registrations leave it valid, Reset does not.
  return it == types.end() ? nullptr : &it->second;
}

void TypeResolver::Reset() { Types().clear(); }

void RegisterModelTypes() { TypeResolver::Register<EmptyModel>(); }

namespace {

// Each test registers the model classes it reads, from a clean table.
const engine::StaticReset kReset{&TypeResolver::Reset};

}  // namespace

}  // namespace vantrel::models

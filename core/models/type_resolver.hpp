#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/models/model.hpp"
#include "core/runtime/type_name.hpp"

namespace vantrel::models {

/// A model class the store may make while loading.
struct ModelType {
  std::string name;  // the full class name, as the manifest's `Type` names it
  std::function<std::shared_ptr<Model>()> make;
};

/// Resolves the class names that manifests carry. It is a closed registry: a name resolves
/// only when its class was registered (see `RegisterModelTypes`), so text read from a
/// file can never pick an arbitrary class to make.
class TypeResolver {
 public:
  template <class T>
  static void Register() {
    Register(ModelType{runtime::FullTypeName<T>(), [] { return std::static_pointer_cast<Model>(Model::Create<T>()); }});
  }
  static void Register(ModelType type);
  /// The registered class of that full name, or none.
  static const ModelType* GetGlobalType(std::string_view name);
  /// Forgets every registered class (tests start from a clean registry).
  static void Reset();
};

/// Registers the model classes of the model store itself.
void RegisterModelTypes();

}  // namespace vantrel::models

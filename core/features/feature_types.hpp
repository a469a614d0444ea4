#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/features/feature.hpp"
#include "core/features/feature_list.hpp"
#include "core/runtime/static_slot.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace vantrel::features {

/// The feature classes that data may name: a closed table, made once by the application
/// with every class it ships. In data a feature is {"type": "LocalConfigFeature",
/// "fields": {...}}; a name the table lacks is reported and left out of the list.
class FeatureTypes {
 public:
  struct Type {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    /// A new feature of the class with the data's fields over its defaults.
    std::function<std::shared_ptr<Feature>(const engine::serialization::Json& fields, const std::string& path,
                                           std::vector<std::string>& errors)>
        read;
    std::function<engine::serialization::Json(const Feature&)> write;
  };

  /// The entry of a feature class with a field table; `setUp` runs on each feature read,
  /// after its fields (for what the class takes from elsewhere than its data).
  template <class T>
  static Type Of(std::string name, std::function<void(T&)> setUp = {}) {
    Type type{std::move(name), std::type_index(typeid(T)), nullptr, nullptr};
    type.read = [setUp](const engine::serialization::Json& fields, const std::string& path,
                        std::vector<std::string>& errors) -> std::shared_ptr<Feature> {
      auto feature = std::make_shared<T>();
      for (std::string& error : engine::serialization::OverwriteFromJson(fields, *feature, path))
        errors.push_back(std::move(error));
      if (setUp) setUp(*feature);
      return feature;
    };
    type.write = [](const Feature& feature) { return engine::serialization::ToJson(static_cast<const T&>(feature)); };
    return type;
  }

  explicit FeatureTypes(std::vector<Type> types) : m_types(std::move(types)) {}

  const Type* Find(std::string_view name) const;
  const Type* Find(const Feature& feature) const;

  /// The table data is read with; none before the application installs one (null removes it).
  static void Install(const FeatureTypes* types) { s_installed = types; }
  static const FeatureTypes* Installed() { return s_installed; }

 private:
  std::vector<Type> m_types;
  static inline vantrel::runtime::StaticSlot<const FeatureTypes*> s_installed;
};

}  // namespace vantrel::features

namespace engine::serialization {

/// One entry of a feature list: {"type": "Name", "fields": {...}} or null for an empty one.
template <>
struct JsonValue<std::shared_ptr<vantrel::features::Feature>> {
  static bool Read(const Json& j, std::shared_ptr<vantrel::features::Feature>& v, const std::string& path,
                   std::vector<std::string>& errors);
  static Json Write(const std::shared_ptr<vantrel::features::Feature>& v);
};

/// A feature list written where it is used: {"Features": [...]}.
template <>
struct JsonValue<std::shared_ptr<vantrel::features::FeatureList>> {
  static bool Read(const Json& j, std::shared_ptr<vantrel::features::FeatureList>& v, const std::string& path,
                   std::vector<std::string>& errors);
  static Json Write(const std::shared_ptr<vantrel::features::FeatureList>& v);
};

}  // namespace engine::serialization

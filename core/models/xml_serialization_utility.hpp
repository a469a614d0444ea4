#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/models/model.hpp"
#include "core/models/type_resolver.hpp"

namespace vantrel::models {

/// Writes and reads the XML form of models: a root element named after the model's class
/// holding `Id` and then one element per data member, in member order; plain members as
/// text, reference members as `Id` children.
class XmlSerializationUtility {
 public:
  static std::string XmlSerializeToString(Model& model);
  /// Makes a model of the given class from its XML text (it registers under the saved
  /// identifier); none when anything fails, and then no model is left registered.
  static std::shared_ptr<Model> XmlDeserializeFromString(std::string_view text, const ModelType& type);
};

}  // namespace vantrel::models

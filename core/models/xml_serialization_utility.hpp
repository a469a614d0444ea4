#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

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

  /// The text of an XML document with its declaration, as the store writes every file.
  static std::string DocumentText(const pugi::xml_document& document);
  /// Parses a whole text; false (with the document empty) when it is not well-formed XML.
  static bool Parse(std::string_view text, pugi::xml_document& document);
};

}  // namespace vantrel::models

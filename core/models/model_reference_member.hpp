#pragma once

#include "core/models/model_reference_base.hpp"
#include "engine/serialization/xml_document.hpp"

namespace vantrel::models {

/// A reference object that is a data member of a model (`ModelRef`, `ModelRefs`). Such a
/// member is written as the identifiers of the models it holds, one `Id` child each.
/// Reference objects register listeners on the models they hold under their own address,
/// so they can be neither copied nor moved.
class ModelReferenceMember : public ModelReferenceBase {
 public:
  ModelReferenceMember() = default;
  ModelReferenceMember(const ModelReferenceMember&) = delete;
  ModelReferenceMember& operator=(const ModelReferenceMember&) = delete;

  /// Adds the `Id` children of the held models to the member's element.
  virtual void WriteXml(engine::XmlNode element) const = 0;
  /// Reads the identifiers from the member's element; `CollectReferences` resolves them.
  virtual void ReadXml(engine::XmlNode element) = 0;
};

}  // namespace vantrel::models

#pragma once

#include <memory>
#include <vector>

namespace vantrel::models {

class Model;

/// Common base of models and of the reference objects that hold them (`ModelRef`,
/// `ModelRefs`): what the store needs to release, walk and re-link a reference.
class ModelReferenceBase {
 public:
  virtual ~ModelReferenceBase() = default;
  /// Releases or deletes what the object holds.
  virtual void Delete() = 0;
  /// Every model reachable through the object.
  virtual std::vector<std::shared_ptr<Model>> GetReferencedModels() = 0;
  /// Turns identifiers read from XML into held models after a load.
  virtual void CollectReferences() = 0;
};

}  // namespace vantrel::models

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel {

/// Base of the application configuration. The configuration's class is chosen in the
/// feature set-up, so the loader fills it through these operations.
class AppConfig : public runtime::VantrelConfigAsset {
 public:
  /// A new object of the same class with every field at the class's defaults.
  virtual std::unique_ptr<AppConfig> CreateNewInstance() const = 0;
  /// Overwrites every field the JSON object names; the others keep their values. Returns
  /// one message per value of the wrong type (that value is left as it was).
  virtual std::vector<std::string> OverwriteFromJson(const engine::serialization::Json& json) = 0;
  virtual engine::serialization::Json ToJson() const = 0;
};

}  // namespace vantrel

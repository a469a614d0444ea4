#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace vantrel::features {

/// Base of the application configuration. Tells its observers when it changed. The class of
/// the configuration is chosen in the feature set-up, so the loader fills it through the
/// virtual operations below (the base itself has no fields).
class AppConfig : public runtime::VantrelConfigAsset {
 public:
  AppConfig() = default;
  ~AppConfig() override = default;
  // A copy is a configuration of its own: its message names the copy, made on first use.
  AppConfig(const AppConfig& other) : VantrelConfigAsset(other) {}
  AppConfig& operator=(const AppConfig& other) {
    VantrelConfigAsset::operator=(other);
    return *this;
  }

  /// The one message of this configuration, made on first use with `Config` set to it.
  AppConfigUpdatedEvent& UpdatedEvent();
  /// Sends `UpdatedEvent` to its observers.
  void NotifyObservers();

  /// A new object of the same class with every field at the class's defaults.
  virtual std::unique_ptr<AppConfig> CreateNewInstance() const { return std::make_unique<AppConfig>(); }
  /// Overwrites every field the JSON object names; the others keep their values. Returns one
  /// message per value of the wrong type (that value is left as it was).
  virtual std::vector<std::string> OverwriteFromJson(const engine::serialization::Json& json);
  virtual engine::serialization::Json ToJson() const;

 private:
  std::unique_ptr<AppConfigUpdatedEvent> m_updatedEvent;  // "_UpdatedEvent"
};

}  // namespace vantrel::features

#pragma once

#include <memory>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel::features {

/// Base of the application configuration. Tells its observers when it changed.
class AppConfig : public runtime::VantrelConfigAsset {
 public:
  AppConfig() = default;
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

 private:
  std::unique_ptr<AppConfigUpdatedEvent> m_updatedEvent;  // "_UpdatedEvent"
};

}  // namespace vantrel::features

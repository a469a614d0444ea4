#pragma once

#include <memory>

#include "core/features/app_config.hpp"
#include "core/runtime/static_slot.hpp"

namespace vantrel {

/// Holds the configuration in use for the whole run.
class AppConfigHolder final {
 public:
  AppConfigHolder() = delete;

  /// Replaces the configuration in use (null clears it).
  static void SetConfig(std::shared_ptr<features::AppConfig> config) { s_config = std::move(config); }
  static const std::shared_ptr<features::AppConfig>& Config() { return s_config.Get(); }

  /// The configuration in use when it is a C; null when none is held or it is of another class.
  template <class C>
  static C* GetAppConfig() {
    return dynamic_cast<C*>(s_config.Get().get());
  }

 private:
  static inline runtime::StaticSlot<std::shared_ptr<features::AppConfig>> s_config;
};

}  // namespace vantrel

#pragma once

#include <memory>

#include "core/features/player_settings_data.hpp"
#include "core/runtime/context.hpp"

namespace vantrel::features {

/// The application-side context handed to features and static utilities: runs routines
/// and knows the player settings. Implemented by the application context.
class IContext : public runtime::IContext {
 public:
  virtual std::shared_ptr<const PlayerSettingsData> PlayerSettings() const = 0;
  virtual void StopAllRoutines() = 0;
};

}  // namespace vantrel::features

#pragma once

#include <string>
#include <string_view>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::runtime {

/// Remembers in the settings store the version of the last completed start-up and, the
/// first time a version starts (a first launch, an update or a downgrade), tells its
/// observers which version the player came from. Initialises last, so every component
/// that observes while it initialises hears it.
class ApplicationVersionChangeManager : public VantrelBehaviour, public IGameComponent, public IOrderedGameComponent {
  ENGINE_COMPONENT("ApplicationVersionChangeManager")
 public:
  static constexpr std::string_view LAST_KNOWN_APPLICATION_VERSION_STRING_KEY = "LastKnownApplicationVersionString";

  /// Registers with `AppVersionUtility`, sends `AppVersionChangedMessage` when the version
  /// differs from the remembered one and then stores and saves the current one. Ends
  /// within the frame it starts in. An observer that throws stops it before the store,
  /// so the message goes out again at the next start.
  engine::Routine InitialiseComponent() override;
  InitializationOrderEnum InitializationOrder() const override {
    return InitializationOrderEnum::ApplicationVersionChangeManager;
  }

  /// True when the remembered version (the current one when none is) is exactly the
  /// current version text.
  bool IsAppVersionUpdated() const;
  /// The remembered version; the current one when none is remembered.
  std::string GetLastKnownUpdatedVersion() const;
};

}  // namespace vantrel::runtime

#pragma once

#include <string>
#include <utility>

#include "core/observing/typed_observer_message.hpp"

namespace vantrel::runtime {

/// Sent once at the start-up that first runs a version: which version the player came from
/// (empty on a first launch), so observers can migrate what older versions kept.
class AppVersionChangedMessage : public observing::TypedObserverMessage<AppVersionChangedMessage> {
 public:
  AppVersionChangedMessage() = default;
  explicit AppVersionChangedMessage(std::string newVersion) : NewVersion(std::move(newVersion)) {}
  AppVersionChangedMessage(std::string newVersion, std::string previousVersion)
      : PreviousVersion(std::move(previousVersion)), NewVersion(std::move(newVersion)) {}

  std::string PreviousVersion;
  std::string NewVersion;

  using TypedObserverMessage::NotifyObservers;
  static void NotifyObservers(std::string newVersion, std::string previousVersion) {
    AppVersionChangedMessage message(std::move(newVersion), std::move(previousVersion));
    NotifyAndDispose(message);
  }
};

}  // namespace vantrel::runtime

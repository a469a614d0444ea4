#pragma once

#include <string>
#include <utility>

#include "core/observing/observer_message.hpp"

namespace vantrel::runtime {

/// The result of one server availability test: whether `Url` answered.
class ServerAvailabilityMessage : public observing::ObserverMessage {
 public:
  ServerAvailabilityMessage(bool isAvailable, std::string url) : IsAvailable(isAvailable), Url(std::move(url)) {}

  bool IsAvailable;
  std::string Url;
};

}  // namespace vantrel::runtime

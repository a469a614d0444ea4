#pragma once

#include <memory>
#include <string>

#include "services/online/backend/service.hpp"

namespace vantrel::flights {

/// Sends the service's request with a reply that reaches `HandleReply(text, failed, message)`
/// of the requester only while it is still there (`self` reads as null once it is gone).
/// The request id, -1 when refused.
template <class Requester>
int ExecuteFor(Service& service, const std::shared_ptr<Requester*>& self) {
  return service.Execute([weak = std::weak_ptr<Requester*>(self)](Service&, int, const std::string&, const std::string& text,
                                                                 const std::optional<networking::RequestError>& error,
                                                                 const std::any&) {
    const auto alive = weak.lock();
    if (!alive || !*alive) return;
    (*alive)->HandleReply(text, error.has_value(), error ? error->Message : std::string());
  });
}

}  // namespace vantrel::flights

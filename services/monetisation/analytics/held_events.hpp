#pragma once

#include <utility>
#include <vector>

#include "engine/sdk/analytics_sdk.hpp"
#include "services/monetisation/analytics/analytics_event.hpp"
#include "services/monetisation/analytics/analytics_log_sender.hpp"

namespace vantrel::analytics {

/// An event's parameters as an SDK takes them: each value by its text form. A parameter with
/// no name is left out; `onNameless` hears each one.
template <class OnNameless>
engine::SdkParameters TextParameters(const AnalyticsEvent& event, OnNameless&& onNameless) {
  engine::SdkParameters parameters;
  for (const auto& [key, value] : event.EventData) {
    if (key.empty()) {
      onNameless();
      continue;
    }
    parameters.emplace_back(key, AnalyticsValueText(value));
  }
  return parameters;
}

/// The events a network holds until its SDK is ready. Once it is, each new event goes first
/// and the held ones follow it, in the order they came.
template <class Map>
class HeldEvents {
 public:
  template <class Send>
  void Deliver(Map map, bool ready, Send&& send) {
    if (!ready) {
      m_held.push_back(std::move(map));
      return;
    }
    send(map);
    const std::vector<Map> held = std::move(m_held);
    m_held.clear();
    for (const Map& entry : held) send(entry);
  }
  void Clear() { m_held.clear(); }
  const std::vector<Map>& Held() const { return m_held; }

 private:
  std::vector<Map> m_held;
};

}  // namespace vantrel::analytics

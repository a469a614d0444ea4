#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/analytics_attributes.hpp"

namespace engine {

/// One call an outside service's SDK received: its name and its arguments by name.
struct SdkCall {
  std::string call;
  AnalyticsAttributes args;
};

/// What a recording fake of an SDK keeps: every call in order, for tests to read back.
class SdkCallRecord {
 public:
  void Record(std::string_view call, AnalyticsAttributes args = {}) { m_calls.push_back({std::string(call), std::move(args)}); }
  const std::vector<SdkCall>& Calls() const { return m_calls; }
  /// The names of the calls, in order.
  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const SdkCall& call : m_calls) names.push_back(call.call);
    return names;
  }
  /// The calls of that name, in order.
  std::vector<SdkCall> CallsNamed(std::string_view call) const {
    std::vector<SdkCall> found;
    for (const SdkCall& entry : m_calls)
      if (entry.call == call) found.push_back(entry);
    return found;
  }
  void Clear() { m_calls.clear(); }

 private:
  std::vector<SdkCall> m_calls;
};

}  // namespace engine

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/statics/static_reset.hpp"

namespace engine {

/// The desktop's stand-in for the platform's native feature switch (the maker's enable-feature
/// plug-in): it keeps which named native features are on and every switch it was asked for,
/// in order, so what a phone's native side would have done can be read. Main thread.
class NativeFeatures {
 public:
  struct Call {
    std::string Method;  // "enableFeature" or "disableFeature"
    std::string Name;
    bool operator==(const Call&) const = default;
  };

  static bool IsFeatureEnabled(std::string_view name) { return s_enabled.count(std::string(name)) > 0; }
  static void EnableFeature(std::string_view name) {
    s_calls.push_back({"enableFeature", std::string(name)});
    s_enabled.insert(std::string(name));
  }
  static void DisableFeature(std::string_view name) {
    s_calls.push_back({"disableFeature", std::string(name)});
    s_enabled.erase(std::string(name));
  }
  static const std::vector<Call>& Calls() { return s_calls; }
  static void Reset() {
    s_enabled.clear();
    s_calls.clear();
  }

 private:
  static inline std::set<std::string> s_enabled;
  static inline std::vector<Call> s_calls;
  // The switches a test made go with the test.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/statics/static_reset.hpp"

namespace engine {

/// The device's vibration: one vibration of so many milliseconds, or a pattern of lengths
/// played once. The desktop has no vibration motor, so requests are only recorded (tests read
/// them back): the latest few, so that a long session keeps no growing record, and a single
/// vibration, one per egg laid, records without touching the heap once the record is full size.
class Vibration {
 public:
  struct Request {
    std::int64_t milliseconds = 0;       // a single vibration's length
    std::vector<std::int64_t> lengths;   // a pattern's lengths
    bool pattern = false;
  };
  static constexpr std::size_t kKeptRequests = 64;

  static void Vibrate(std::int64_t milliseconds) { Record({milliseconds, {}, false}); }
  static void VibratePattern(std::vector<std::int64_t> lengths) { Record({0, std::move(lengths), true}); }

  /// Oldest first.
  static const std::vector<Request>& Requests() { return s_requests; }
  static void Reset() { s_requests.clear(); }

 private:
  static void Record(Request request) {
    if (s_requests.capacity() < kKeptRequests) s_requests.reserve(kKeptRequests);
    if (s_requests.size() == kKeptRequests) s_requests.erase(s_requests.begin());
    s_requests.push_back(std::move(request));
  }

  static inline std::vector<Request> s_requests;
  // Between tests the registry forgets the requests.
  static inline StaticReset s_reset{&Reset};
};

/// The operating system's version as the game reads it: on Android the API level as decimal
/// text. The game's session sets the device profile's level (the desktop plays an Android
/// device); empty until then. Tests stand in a version of their own.
class SystemVersion {
 public:
  static const std::string& Text() { return s_text; }
  static void SetOverride(std::string text) { s_text = std::move(text); }
  static void Reset() { s_text.clear(); }

 private:
  static inline std::string s_text;
  // Between tests the registry forgets a stood-in version.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine

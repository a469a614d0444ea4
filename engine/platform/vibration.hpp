#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The device's vibration: one vibration of so many milliseconds, or a pattern of lengths
/// played once. The desktop has no vibration motor, so every request is only recorded
/// (tests read them back).
class Vibration {
 public:
  struct Request {
    std::vector<std::int64_t> lengths;  // one length, or the pattern
    bool pattern = false;
  };

  static void Vibrate(std::int64_t milliseconds) { s_requests.push_back({{milliseconds}, false}); }
  static void VibratePattern(std::vector<std::int64_t> lengths) { s_requests.push_back({std::move(lengths), true}); }

  static const std::vector<Request>& Requests() { return s_requests; }
  static void Reset() { s_requests.clear(); }

 private:
  static inline std::vector<Request> s_requests;
};

/// The operating system's version as the game reads it: on Android the API level as decimal
/// text; empty on the desktop. Tests stand in a version of their own.
class SystemVersion {
 public:
  static const std::string& Text() { return s_text; }
  static void SetOverride(std::string text) { s_text = std::move(text); }
  static void Reset() { s_text.clear(); }

 private:
  static inline std::string s_text;
};

}  // namespace engine

#pragma once

#include <exception>

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/object/component.hpp"

namespace engine {

/// Runs a hook of a component; an exception ends only that call and is logged with its owner.
template <class Fn>
void GuardedCall(const Component& c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception, fmt::format("{} of {} threw: {}", hook, c.Describe(), e.what()));
  } catch (...) {
    Log::Write(LogLevel::Exception, fmt::format("{} of {} threw", hook, c.Describe()));
  }
}

}  // namespace engine

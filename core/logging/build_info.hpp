#pragma once

#include "engine/platform/build_flags.hpp"

namespace vantrel::runtime {

/// Whether this is a development build; the loggers and the start-up sequence ask it.
class BuildInfo {
 public:
  static constexpr bool IsDebugBuild() { return engine::kIsDebugBuild; }
};

}  // namespace vantrel::runtime

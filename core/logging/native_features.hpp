#pragma once

#include "core/logging/toast.hpp"

namespace vantrel::runtime {

/// The native plug-in switches the game sets at start-up.
class NativeFeatures {
 public:
  static void SetToastEnabled(bool enabled) { Toast::SetEnabled(enabled); }
};

}  // namespace vantrel::runtime

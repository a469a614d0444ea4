#pragma once

#include <functional>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// Whether in-app purchases are switched off in the player's country. The purchases layer
/// installs the answer; until it does, purchases count as allowed.
class IAPCountryUtility {
 public:
  static void Install(std::function<bool()> isCurrentCountryDisabled) { s_disabled = std::move(isCurrentCountryDisabled); }
  static bool IsCurrentCountryDisabledForIAP() { return s_disabled.Get() && s_disabled.Get()(); }
  /// A purchase layer is there (it installs the answer when it starts).
  static bool IsInstalled() { return static_cast<bool>(s_disabled.Get()); }

 private:
  static inline vantrel::runtime::StaticSlot<std::function<bool()>> s_disabled;
};

}  // namespace yolkrise

#pragma once

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// The fever-time bar of the heads-up display, as the bird sees it.
class IShootyBar {
 public:
  virtual ~IShootyBar() = default;
  /// On: the bar shows and runs down over the fever duration; off: it hides and stops.
  virtual void SetBarActive(bool active) = 0;
};

/// The facade through which the bird shows and hides the fever-time bar. The heads-up
/// display registers its bar; while none is registered the calls do nothing.
class ShootyBarUtility {
 public:
  /// A later registration replaces the earlier one; null clears it.
  static void Register(IShootyBar* bar) { s_bar = bar; }
  static bool IsRegistered(const IShootyBar* bar) { return s_bar == bar; }
  static void SetBarActive(bool active) {
    if (s_bar) s_bar->SetBarActive(active);
  }

 private:
  static inline vantrel::runtime::StaticSlot<IShootyBar*> s_bar;
};

}  // namespace yolkrise

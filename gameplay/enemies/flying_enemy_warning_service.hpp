#pragma once

#include "core/runtime/static_slot.hpp"
#include "engine/math/vec.hpp"

namespace yolkrise {

class PoolableObject;

/// The heads-up display's warnings of flying enemies, as the gameplay sees them.
class IFlyingEnemyWarningView {
 public:
  virtual ~IFlyingEnemyWarningView() = default;
  /// Shows a warning for an enemy announced at the world position; the indicator it shows,
  /// which goes back to its pool when the enemy comes into view or dies, or none.
  virtual PoolableObject* ShowFlyingEnemyWarning(engine::Vec3 position) = 0;
  /// Takes every shown warning away (a level loads, the bird dies).
  virtual void HideFlyingEnemyIndicator() {}
};

/// The facade through which flying enemies announce themselves. The heads-up display
/// registers its view; while none is registered no warning shows and none is handed out.
class FlyingEnemyWarningService {
 public:
  /// A later registration replaces the earlier one; null clears it.
  static void Register(IFlyingEnemyWarningView* view) { s_view = view; }
  static bool IsRegistered(const IFlyingEnemyWarningView* view) { return s_view == view; }
  static PoolableObject* ShowFlyingEnemyWarning(engine::Vec3 position) {
    return s_view ? s_view->ShowFlyingEnemyWarning(position) : nullptr;
  }
  static void HideFlyingEnemyIndicator() {
    if (s_view) s_view->HideFlyingEnemyIndicator();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IFlyingEnemyWarningView*> s_view;
};

}  // namespace yolkrise

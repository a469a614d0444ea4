#pragma once

#include "core/skins/skinnable_display_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// One skin display of the game scene (the bird's, the house's).
struct GameplayDisplayInfo {
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> Display;

  /// Loads the skin into the display; ends when the load ends (at once without a display).
  engine::Routine LoadDisplayAsync(const vantrel::runtime::SkinnableObject* skin) {
    if (vantrel::runtime::SkinnableDisplayComponent* display = Display.Get()) co_await display->LoadDisplayAsync(skin, false);
  }
};

template <class V>
void Fields(V& v, GameplayDisplayInfo& d) {
  v("Display", d.Display);
}

}  // namespace yolkrise

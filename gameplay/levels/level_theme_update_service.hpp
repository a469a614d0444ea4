#pragma once

#include "engine/object/ref.hpp"

namespace yolkrise {

class LevelThemeUpdateComponent;

/// Static entry to the theme choice at level start; does nothing while no component is
/// registered.
class LevelThemeUpdateService final {
 public:
  LevelThemeUpdateService() = delete;

  static void Register(LevelThemeUpdateComponent* component);
  /// Called by the scenes before they build their level.
  static void UpdateLevelThemeOnStart();

 private:
  static inline engine::Ref<LevelThemeUpdateComponent> s_component;
};

}  // namespace yolkrise

/*
 * Forwards the level-start call to the registered theme component, so that callers need no
 * reference to it.
 */
#include "gameplay/levels/level_theme_update_service.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/levels/level_theme_update_component.hpp"

namespace yolkrise {

void LevelThemeUpdateService::Register(LevelThemeUpdateComponent* component) { s_component = component; }

void LevelThemeUpdateService::UpdateLevelThemeOnStart() {
  // The reference is read again on each call and checked, since the component can be unregistered
  // between levels.
  if (LevelThemeUpdateComponent* component = s_component.Get()) component->UpdateThemeOnLevelStart();
}

namespace {

// The component goes with its test's world.
const engine::StaticReset kReset{[] { LevelThemeUpdateService::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise

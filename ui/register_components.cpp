#include "ui/register_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/stand_in/stand_in_game_ui.hpp"
#include "ui/stand_in/stand_in_title_ui.hpp"

namespace yolkrise::ui {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<StandInGameUI>();
  registry.Register<StandInTitleUI>();
}

}  // namespace yolkrise::ui

#include "app/local_configuration.hpp"

#include "app/game_loop.hpp"
#include "core/facades/app_info.hpp"
#include "core/features/player_settings_data.hpp"
#include "core/startup/game_context.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise::app {

void ProvideLocalConfiguration(engine::SceneManager& scenes) {
  scenes.SubscribeSceneLoaded([](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    if (scene.name != kStartScene || !GameContext::Instance()) return;
    // The version the configuration cache is kept for. The online services' set-up records
    // it from the player settings; until one is registered the build's settings give it here.
    if (vantrel::AppInfo::Version().empty())
      if (const auto settings = engine::Resources::Load<vantrel::features::PlayerSettingsData>("PlayerSettings"))
        vantrel::AppInfo::SetVersion(settings->Version);
  });
}

}  // namespace yolkrise::app

#include "app/local_configuration.hpp"

#include <memory>

#include "app/game_loop.hpp"
#include "core/config/local_config_feature.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/features/feature_list.hpp"
#include "core/features/player_settings_data.hpp"
#include "core/startup/game_context.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise::app {

namespace {

std::string ReadDefaultConfiguration() {
  const auto file = engine::Paths::StreamingAssetsPath() / "config" / "default_config.json";
  try {
    return vantrel::runtime::JsonFileReader::ReadFile(file.string());
  } catch (const vantrel::runtime::JsonReadError& e) {
    engine::Log::Error(std::string("The default configuration is missing: ") + e.what());
    return {};
  }
}

std::shared_ptr<vantrel::features::FeatureList> MakeFeatureList() {
  auto local = std::make_shared<vantrel::LocalConfigFeature>();
  local->Config = std::make_shared<SharedAppConfig>();
  local->DefaultConfigData = ReadDefaultConfiguration();
  auto list = std::make_shared<vantrel::features::FeatureList>();
  list->Features.push_back(std::move(local));
  return list;
}

}  // namespace

void ProvideLocalConfiguration(engine::SceneManager& scenes) {
  scenes.SubscribeSceneLoaded([](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    GameContext* context = GameContext::Instance();
    if (scene.name != kStartScene || !context || context->Features()) return;
    // The version the configuration cache is kept for. The online services' set-up records
    // it from the player settings; until one is registered the build's settings give it here.
    if (vantrel::AppInfo::Version().empty())
      if (const auto settings = engine::Resources::Load<vantrel::features::PlayerSettingsData>("PlayerSettings"))
        vantrel::AppInfo::SetVersion(settings->Version);
    context->SetFeatures(MakeFeatureList());
  });
}

}  // namespace yolkrise::app

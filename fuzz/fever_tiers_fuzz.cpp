// Feeds arbitrary text to the fever mode's tier multipliers ("2/3/4" in the configuration),
// the first byte being the configured trigger count. Whatever is configured, start-up must
// leave a playable fever mode: at least the three tiers that activations climb, numbered from
// 1, and a trigger count above 0.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/loop/world.hpp"
#include "fuzz/fuzz_input.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using yolkrise::FeverModeManagerComponent;
  if (size == 0) return 0;
  auto config = std::make_shared<yolkrise::SharedAppConfig>();
  config->GameConfig.ShootyModeTriggerCount = static_cast<std::int8_t>(data[0]);
  config->GameConfig.TieredShootyModeMultiplier = std::string(yolkrise::fuzz::InputText(data + 1, size - 1));
  vantrel::AppConfigHolder::SetConfig(config);
  {
    engine::World world;
    auto& fever = world.CreateGameObject("Fever").AddComponent<FeverModeManagerComponent>();
    fever.StartRoutine(fever.InitialiseComponent());
    world.Step(1.0 / 60.0);
    const auto& tiers = fever.Tiers();
    if (static_cast<int>(tiers.size()) < FeverModeManagerComponent::kTierCount) std::abort();
    for (std::size_t i = 0; i < tiers.size(); ++i)
      if (tiers[i].FeverModeTier != static_cast<std::int32_t>(i) + 1) std::abort();
    if (fever.Settings().FeverModeTriggerCount <= 0) std::abort();
    for (int i = 0; i < FeverModeManagerComponent::kTierCount + 1; ++i) fever.ActivateFeverMode();
    if (fever.CurrentFeverModeTier().FeverModeTier != FeverModeManagerComponent::kTierCount) std::abort();
  }
  vantrel::AppConfigHolder::SetConfig(nullptr);
  return 0;
}

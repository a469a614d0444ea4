#include "economy/timed/register_timed_components.hpp"

#include <memory>

#include "economy/timed/cooldown_button.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_identity_component.hpp"
#include "economy/timed/daily_login_bonus_popup_controller.hpp"
#include "economy/timed/daily_login_bonus_popup_manager_component.hpp"
#include "economy/timed/daily_login_bonus_popup_step.hpp"
#include "engine/scene/component_registry.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"

namespace yolkrise::economy {

void RegisterTimedComponents(engine::ComponentRegistry& registry) {
  registry.Register<DailyFeatureResetComponent>();
  registry.Register<DailyFeatureResetIdentityCompnent>();
  registry.Register<CooldownComponent>().Method("StartCooldown", &CooldownComponent::StartCooldown);
  registry.Register<CooldownButton>().Method("StartCooldown", &CooldownButton::StartCooldown);
  registry.Register<DailyLoginBonusPopupManagerComponent>();
  registry.Register<DailyLoginBonusPopupController>()
      .Method("HandleCloseButtonPressed", &DailyLoginBonusPopupController::HandleCloseButtonPressed);
}

void InstallTimedChainSteps() {
  PostGameChainSteps::Install(PostGameStep::DailyLoginBonusPopupStep,
                              [](bool) { return std::make_shared<DailyLoginBonusPopupStep>(); });
}

}  // namespace yolkrise::economy

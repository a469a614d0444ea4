/*
 * Connects the timed features to the engine in two independent ways: component types go into the
 * registry handed in, and the login bonus goes into the post-game chain as a factory.
 */
#include "economy/timed/register_timed_components.hpp"

#include <memory>

#include "economy/timed/cooldown_button.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_identity_component.hpp"
#include "economy/timed/daily_login_bonus_popup_controller.hpp"
#include "economy/timed/daily_login_bonus_popup_manager_component.hpp"
#include "economy/timed/daily_login_bonus_popup_step.hpp"
#include "economy/timed/slot_item_controller.hpp"
#include "economy/timed/slot_machine_manager_component.hpp"
#include "economy/timed/slot_machine_popup_controller.hpp"
#include "economy/timed/slot_row_controller.hpp"
#include "economy/timed/slot_spin_button_press.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"

namespace yolkrise::economy {

// Besides the resets, cooldowns and login bonus, this registers the slot machine's components.
// `Method` ties a text name to a member function, so renaming the C++ method leaves the registered
// name as it was; change the string only together with the data that uses it.
void RegisterTimedComponents(engine::ComponentRegistry& registry) {
  registry.Register<DailyFeatureResetComponent>();
  registry.Register<DailyFeatureResetIdentityCompnent>();
  registry.Register<CooldownComponent>().Method("StartCooldown", &CooldownComponent::StartCooldown);
  registry.Register<CooldownButton>().Method("StartCooldown", &CooldownButton::StartCooldown);
  registry.Register<DailyLoginBonusPopupManagerComponent>();
  registry.Register<DailyLoginBonusPopupController>()
      .Method("HandleCloseButtonPressed", &DailyLoginBonusPopupController::HandleCloseButtonPressed);
  registry.Register<SlotMachineManagerComponent>();
  registry.Register<SlotMachinePopupController>().Method("OnBackButtonPressed", &SlotMachinePopupController::OnBackButtonPressed);
  registry.Register<SlotRowController>();
  registry.Register<SlotItemController>();
  registry.Register<SlotSpinButtonPress>();
}

void InstallTimedChainSteps() {
  // The chain receives a factory rather than a step, so each call makes a fresh
  // `DailyLoginBonusPopupStep`. The bool it is passed has no effect on the step.
  PostGameChainSteps::Install(PostGameStep::DailyLoginBonusPopupStep,
                              [](bool) { return std::make_shared<DailyLoginBonusPopupStep>(); });
}

}  // namespace yolkrise::economy

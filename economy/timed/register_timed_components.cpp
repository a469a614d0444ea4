#include "economy/timed/register_timed_components.hpp"

#include "economy/timed/cooldown_button.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_identity_component.hpp"
#include "economy/timed/slot_item_controller.hpp"
#include "economy/timed/slot_machine_manager_component.hpp"
#include "economy/timed/slot_machine_popup_controller.hpp"
#include "economy/timed/slot_row_controller.hpp"
#include "economy/timed/slot_spin_button_press.hpp"
#include "engine/scene/component_registry.hpp"

namespace yolkrise::economy {

void RegisterTimedComponents(engine::ComponentRegistry& registry) {
  registry.Register<DailyFeatureResetComponent>();
  registry.Register<DailyFeatureResetIdentityCompnent>();
  registry.Register<CooldownComponent>().Method("StartCooldown", &CooldownComponent::StartCooldown);
  registry.Register<CooldownButton>().Method("StartCooldown", &CooldownButton::StartCooldown);
  registry.Register<SlotMachineManagerComponent>();
  registry.Register<SlotMachinePopupController>().Method("OnBackButtonPressed", &SlotMachinePopupController::OnBackButtonPressed);
  registry.Register<SlotRowController>();
  registry.Register<SlotItemController>();
  registry.Register<SlotSpinButtonPress>();
}

}  // namespace yolkrise::economy

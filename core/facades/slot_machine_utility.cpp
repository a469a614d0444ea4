/*
 * Answers `Disabled` unless a machine is registered, a local configuration exists and its
 * slot-machine switch is on; otherwise the machine decides.
 */
#include "core/facades/slot_machine_utility.hpp"

#include "core/config/shared_app_config.hpp"

namespace yolkrise {

SlotMachineState SlotMachineUtility::State() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!s_machine || !config || !config->EnableFeatures.SlotMachine) return SlotMachineState::Disabled;
  return s_machine->State();
}

}  // namespace yolkrise

#pragma once

namespace yolkrise {

/// What the economy's slot machine offers the level end.
class ISlotMachine {
 public:
  virtual ~ISlotMachine() = default;
  virtual void RefreshAvailableRolls() = 0;
  virtual void SetSkinSlotsReward() = 0;
  virtual void ResetRewardChances() = 0;
  /// The popup's spin control follows the machine's current state.
  virtual void SetupSpinButtonWithState() = 0;
};

/// The slot-machine facade of the economy; does nothing while no slot machine is registered.
class SlotMachineUtility {
 public:
  /// The economy registers its slot machine; null unregisters it.
  static void Register(ISlotMachine* machine) { s_machine = machine; }
  /// Whether a slot machine (with its popup) is there to be offered.
  static bool IsAvailable() { return s_machine != nullptr; }

  static void RefreshAvailableRolls() {
    if (s_machine) s_machine->RefreshAvailableRolls();
  }
  static void SetSkinSlotsReward() {
    if (s_machine) s_machine->SetSkinSlotsReward();
  }
  static void ResetRewardChances() {
    if (s_machine) s_machine->ResetRewardChances();
  }
  static void SetupSpinButtonWithState() {
    if (s_machine) s_machine->SetupSpinButtonWithState();
  }

 private:
  static inline ISlotMachine* s_machine = nullptr;
};

}  // namespace yolkrise

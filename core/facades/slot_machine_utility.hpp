#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/facades/skin_rule_handle.hpp"
#include "core/runtime/static_slot.hpp"
#include "engine/render/sprite.hpp"

namespace yolkrise {

class SlotMachineReward;

/// What the slot machine can do now: spin (`Ready`), refill its rolls for an advert
/// (`RewardedVideoRequired`), nothing more to win (`Disabled`, also while it is switched off),
/// or no rolls and no advert to refill them (`DisabledAds`).
enum class SlotMachineState : std::int32_t { Ready = 0, RewardedVideoRequired = 1, Disabled = 2, DisabledAds = 3 };

/// One icon the rows of the machine show.
class ISlotItemModel {
 public:
  virtual ~ISlotItemModel() = default;
  virtual const std::string& SlotItemID() const = 0;
  virtual const engine::Sprite& SlotItemSprite() const = 0;
};

/// The slot machine of the economy: rolls, the offered skin, the reward pool and its draw.
class ISlotMachine {
 public:
  virtual ~ISlotMachine() = default;
  virtual void RefreshAvailableRolls() = 0;
  virtual void SetSkinSlotsReward() = 0;
  virtual void ResetRewardChances() = 0;
  /// The next spin's reward, already paid; none when no roll is left or nothing can be drawn.
  virtual SlotMachineReward* RollReward() = 0;
  /// The icons of one row, each drawable reward as often as it appears in a row.
  virtual std::vector<const ISlotItemModel*> GetRewardInstancesForSlots() const = 0;
  virtual std::int32_t AvailableRolls() const = 0;
  virtual SkinUnlockRuleHandle CurrentSkinReward() const = 0;
  virtual SlotMachineState State() const = 0;
};

/// The slot machine's popup, as the game flow refreshes it after an advert.
class ISlotMachinePopup {
 public:
  virtual ~ISlotMachinePopup() = default;
  /// The spin control follows the machine's current state.
  virtual void SetupSpinButtonWithState() = 0;
};

/// The slot-machine facade of the economy: the registered machine and the popup enabled last.
/// Commands do nothing and queries answer nothing while no machine is registered.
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
  static SlotMachineReward* RollReward() { return s_machine ? s_machine->RollReward() : nullptr; }
  static std::vector<const ISlotItemModel*> GetRewardInstancesForSlots() {
    return s_machine ? s_machine->GetRewardInstancesForSlots() : std::vector<const ISlotItemModel*>{};
  }
  static std::int32_t AvailableRolls() { return s_machine ? s_machine->AvailableRolls() : 0; }
  static SkinUnlockRuleHandle CurrentSkinReward() { return s_machine ? s_machine->CurrentSkinReward() : nullptr; }
  /// `Disabled` without a machine.
  static SlotMachineState State() { return s_machine ? s_machine->State() : SlotMachineState::Disabled; }

  static ISlotMachinePopup* Popup() { return s_popup; }
  static void SetPopup(ISlotMachinePopup* popup) { s_popup = popup; }
  /// A popup going away unregisters itself, unless a newer one took its place.
  static void ForgetPopup(const ISlotMachinePopup* popup) {
    if (s_popup == popup) s_popup = nullptr;
  }
  static void SetupSpinButtonWithState() {
    if (s_popup) s_popup->SetupSpinButtonWithState();
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISlotMachine*> s_machine;
  static inline vantrel::runtime::StaticSlot<ISlotMachinePopup*> s_popup;
};

}  // namespace yolkrise

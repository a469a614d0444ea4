#pragma once

#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "economy/timed/slot_machine_manager_component.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "tests/support/game_session.hpp"

namespace yolkrise::testing {

/// The running game with its slot machine switched on, in the game scene.
class SlotMachineSession {
 public:
  SlotMachineSession() : game([] { SharedAppConfig::LocalConfig()->EnableFeatures.SlotMachine = true; }) {
    started = game.StepUntilScene("GameScene", 10.0);
    machine = game.World().FindObjectOfType<SlotMachineManagerComponent>();
  }

  /// A coin reward (kind 2) or the skin reward (kind 1, ID "slotsReward.skin").
  static SlotMachineRewardAsset Coins(const std::string& id, int amount, int bucket, int weight, int appearance = 1) {
    return {true, 2, id, bucket, appearance, weight, {}, amount};
  }
  static SlotMachineRewardAsset Skin(int bucket, int weight) { return {true, 1, "slotsReward.skin", bucket, 1, weight, {}, 0}; }

  /// The machine pays these rewards instead of the shipped ones.
  void UseRewards(std::vector<SlotMachineRewardAsset> rewards) {
    machine->RewardsList() = SlotMachineRewardBucket::FromData({std::move(rewards)});
  }
  /// What the game flow does before it shows the machine after the level.
  void PrepareAfterLevel(int level) {
    CurrentLevelUtility::SetPlayingLevel(level);
    SlotMachineUtility::RefreshAvailableRolls();
    SlotMachineUtility::SetSkinSlotsReward();
    SlotMachineUtility::ResetRewardChances();
  }
  static SaveFile& Save() { return *SaveFileAccessor::CurrentSaveFile(); }

  GameSession game;
  bool started = false;
  SlotMachineManagerComponent* machine = nullptr;
};

}  // namespace yolkrise::testing

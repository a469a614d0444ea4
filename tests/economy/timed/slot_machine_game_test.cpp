// A won level where the slot machine is due, played by taps through the game scene: the
// machine opens, spins until its rolls run out, closes, and the game goes on with the coins
// it showed saved.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "economy/timed/slot_machine_popup_controller.hpp"
#include "engine/io/file_io.hpp"
#include "engine/math/random.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/ui/button.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/economy/timed/slot_machine_session.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/screens/main_control.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::LevelEndFlow;
using yolkrise::GameState;
using yolkrise::GameStateUtility;
using yolkrise::SlotMachinePopupController;

// Counts the coins the run's eggs turn into while it lives.
struct EggCoins {
  EggCoins() { yolkrise::RunReports::CoinCollected.Add(Handler()); }
  ~EggCoins() { yolkrise::RunReports::CoinCollected.Remove(Handler()); }
  EggCoins(const EggCoins&) = delete;
  EggCoins& operator=(const EggCoins&) = delete;
  vantrel::runtime::Event<>::Handler Handler() { return vantrel::runtime::Event<>::Handler::Bind<&EggCoins::Count>(this); }
  void Count() { ++count; }
  int count = 0;
};

class SlotMachineInTheGame : public ::testing::Test, protected yolkrise::testing::SlotMachineSession {
 protected:
  void TapAt(const engine::GameObject& control) {
    game.Input().BeginTouch(0, yolkrise::testing::UiTree::CentreOf(control));
    game.Step();
    game.Input().EndTouch(0);
    game.Step();
  }
  // The main control of the screen on show (the title's start, the level end's next level).
  bool TapMainControl(double seconds) {
    if (!game.StepUntil([] { return yolkrise::ShownMainControl() != nullptr; }, seconds)) return false;
    TapAt(*yolkrise::ShownMainControl());
    return true;
  }
  SlotMachinePopupController* Machine() {
    for (auto* popup : game.World().FindObjectsOfType<SlotMachinePopupController>())
      if (popup->Popup() && popup->Popup()->IsShowing()) return popup;
    return nullptr;
  }
  engine::GameObject& Control(SlotMachinePopupController& popup, const char* path) {
    return popup.GetGameObject().GetTransform().Find(path)->GetGameObject();
  }
  std::optional<yolkrise::SaveFile> SavedOnDisk() {
    const auto text = engine::ReadWholeFile(game.Sandbox().DataPath() / "PersistentData" / "YOLKRISE_SAVE_FILE");
    return text ? yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text) : std::nullopt;
  }
};

TEST_F(SlotMachineInTheGame, WinADueLevelSpinUntilTheRollsRunOutCloseAndGoOnWithTheShownCoinsSaved) {
  ASSERT_TRUE(started);
  engine::Random::InitState(5);
  std::map<std::string, int> coinsOf;
  for (const auto& reward : machine->RewardsList().Rewards())
    if (const auto* coins = dynamic_cast<const yolkrise::CoinSlotMachineReward*>(reward.get()))
      coinsOf[coins->SlotItemID()] = coins->CoinAmount();
  // The third level brings the machine.
  yolkrise::LevelProgressionService::SetCurrentClassicLevel(3);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(2);
  game.StepSeconds(0.5);
  ASSERT_TRUE(TapMainControl(5.0));  // tap to start
  ASSERT_TRUE(game.StepUntil([] { return GameStateUtility::State == GameState::InGame; }, 3.0));
  LevelEndFlow::HandlePlayerCrossedLevelEnd();
  ASSERT_TRUE(game.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
  // The starting skin's shipped story is told after its first won level: skipped, then left.
  ASSERT_TRUE(TapMainControl(10.0));  // the dialogue's skip
  ASSERT_TRUE(TapMainControl(10.0));  // its continue, back to the level end
  ASSERT_TRUE(TapMainControl(10.0));  // the level end's next level
  ASSERT_TRUE(game.StepUntil([this] { return Machine() != nullptr; }, 3.0));
  game.StepSeconds(0.5);
  SlotMachinePopupController* popup = Machine();

  const std::int32_t before = yolkrise::SaveFileAccessor::CoinCount();
  // A tap also lays an egg, and after a won level an egg turns into a coin for the run.
  const EggCoins eggCoins;
  int shown = 0;
  for (int spin = 0; spin < 3; ++spin) {
    TapAt(Control(*popup, "Panel/SpinButton"));
    ASSERT_TRUE(SlotMachinePopupController::IsSpinning()) << spin;
    ASSERT_TRUE(game.StepUntil([] { return !SlotMachinePopupController::IsSpinning(); }, 6.0)) << spin;
    const yolkrise::SlotRowController* right = popup->SlotRows()[2];
    ASSERT_NE(right->ResultItem(), nullptr);
    shown += coinsOf[right->ResultItem()->SlotItemID];  // the skin's is none
  }
  EXPECT_GT(shown, 0);
  ASSERT_TRUE(Control(*popup, "Panel/CloseButton").ActiveSelf()) << "the rolls ran out";
  TapAt(Control(*popup, "Panel/CloseButton"));
  // The game goes on: the level is loaded again and its title waits for a tap.
  ASSERT_TRUE(game.StepUntil([this] { return Machine() == nullptr && yolkrise::ShownMainControl() != nullptr; }, 10.0));
  EXPECT_EQ(yolkrise::LevelProgressionService::CurrentClassicLevel(), 4);
  const auto saved = SavedOnDisk();
  ASSERT_TRUE(saved);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CoinCount(), before + shown + eggCoins.count);
  // The machine saves what it pays at once; the eggs' coins go with the game's own saves.
  EXPECT_GE(saved->CoinCount - before - shown, 0);
  EXPECT_LE(saved->CoinCount - before - shown, eggCoins.count);
}

}  // namespace

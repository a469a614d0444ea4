/*
 * Runs the cheat panel: DrawPanel draws the buttons and calls the matching handler when one is
 * pressed, and the handler changes the game through its static services. Typed amounts live in the
 * public text fields and are parsed only when their button is pressed, so half-typed text has no
 * effect. Two flags nest: m_canvasShown decides whether the panel is drawn at all, and
 * m_cheatListShown whether the cheats appear below its top row. Level jumps all end in GoToLevel,
 * and physics changes all end in SetPhysicsValue.
 */
#include "debug/tools/cheats/game_cheat_component.hpp"

#include <algorithm>
#include <optional>

#include "core/config/shared_app_config.hpp"
#include "core/utility/activation_utility.hpp"
#include "debug/tools/field_parsing.hpp"
#include "debug/tools/settings/developer_settings_controllers.hpp"
#include "engine/devgui/dev_gui.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/score/score_utility.hpp"

namespace yolkrise::devtools {

namespace {

constexpr float kCheatPanelWidth = 350.0f;
// Right of the advert overlay's columns (which end at 410 pixels), however narrow the screen.
constexpr float kCheatPanelLeftmost = 440.0f;
constexpr float kFieldWidth = 150.0f;

// The weights of the mode being played: the mini-game's own, else the bird's.
struct PhysicsFields {
  // Pointers straight into the local config, so a write through them changes the config itself.
  // They are fetched anew for each write and not kept.
  float* looseWeight;
  float* stackedWeight;
  float* looseDelay;
};

// Picks the fields by the game type at the moment of the press, so the same button tunes the
// mini-game's values during a mini-game and the bird's at other times. Empty when there is no
// local config.
std::optional<PhysicsFields> CurrentPhysicsFields() {
  SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return std::nullopt;
  PhysicsConfig& physics = config->PhysicsConfig;
  if (GameStateUtility::Type == GameType::MiniGame)
    return PhysicsFields{&physics.ShootyLooseWeight, &physics.ShootyStackedWeight, &physics.ShootyLooseFromStackDelay};
  return PhysicsFields{&physics.BirdLooseWeight, &physics.BirdStackedWeight, &physics.LooseFromStackDelay};
}

// Writes the parsed field into the chosen weight; text that does not parse changes nothing.
void SetPhysicsValue(const std::string& text, float* PhysicsFields::*field) {
  // The field argument chooses one of the three pointers in PhysicsFields, hence the two steps:
  // .*field gives the float's address and the outer star writes to it. With "2.5" typed for the
  // loose weight outside a mini-game, BirdLooseWeight becomes 2.5.
  const std::optional<float> value = ParseDecimal(text);
  const std::optional<PhysicsFields> fields = CurrentPhysicsFields();
  if (value && fields) *((*fields).*field) = *value;
}

// Takes a level's place in the order, counted from 1, not its ID. The result tells whether the
// level was set; the button handlers do not use it.
bool GoToLevel(std::int32_t level) { return CurrentLevelUtility::TryToSetCurrentLevel(level); }

// A text field with its button beside it.
bool FieldWithButton(const char* field, std::string& text, const char* button) {
  engine::devgui::InputText(field, text, kFieldWidth);
  engine::devgui::SameLine();
  return engine::devgui::Button(button);
}

}  // namespace

// Hides the canvas again on waking, so a SetCanvasShown(true) has to come after Awake to last.
void GameCheatComponent::Awake() { m_canvasShown = false; }

void GameCheatComponent::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::F1)) m_canvasShown = !m_canvasShown;
}

void GameCheatComponent::OnDebugButtonPress() { m_cheatListShown = !m_cheatListShown; }

// Goes further than F1: it makes the whole scene object inactive and leaves m_canvasShown as it
// was.
void GameCheatComponent::OnHideDebugPressed() { vantrel::runtime::ActivationUtility::SetSceneObjectActive(this, false); }

void GameCheatComponent::OnAdd500CoinsPressed() { GameFlowManager::AddCoins(500); }
void GameCheatComponent::OnAdd1000CoinsPressed() { GameFlowManager::AddCoins(1000); }

// Blank or malformed text adds nothing. A minus sign parses, so "-50" is passed on as -50.
void GameCheatComponent::OnAddCoinsAmountPressed() {
  if (const auto amount = ParseWholeNumber(AddCoinAmountTextInputField)) GameFlowManager::AddCoins(*amount);
}

void GameCheatComponent::OnAdd10KScoreButtonPressed() { ScoreUtility::AddToCurrentScore(10000); }
void GameCheatComponent::OnAdd100KScoreButtonPressed() { ScoreUtility::AddToCurrentScore(100000); }

void GameCheatComponent::OnAddScoreAmountButtonPressed() {
  if (const auto amount = ParseWholeNumber(AddScoreAmountTextInputField)) ScoreUtility::AddToCurrentScore(*amount);
}

void GameCheatComponent::OnSetBirdLooseWeightPressed() { SetPhysicsValue(BirdLooseWeightTextField, &PhysicsFields::looseWeight); }
void GameCheatComponent::OnSetBirdStackedWeightPressed() {
  SetPhysicsValue(BirdStackedWeightTextField, &PhysicsFields::stackedWeight);
}
void GameCheatComponent::OnSetStackLooseDelayPressed() { SetPhysicsValue(StackLooseDelayTextField, &PhysicsFields::looseDelay); }

// Level 1 is the first, so from there the button does nothing.
void GameCheatComponent::OnGoToPreviousLevelPressed() {
  const std::int32_t current = CurrentLevelUtility::CurrentLevel();
  if (current != 1) GoToLevel(current - 1);
}

// The last level itself is still allowed: with 50 levels, 49 goes on to 50, while at 50 the test
// 51 <= 50 fails and nothing happens.
void GameCheatComponent::OnGoToNextLevelPressed() {
  const std::int32_t current = CurrentLevelUtility::CurrentLevel();
  if (current + 1 <= LevelInfoService::TotalLevels()) GoToLevel(current + 1);
}

void GameCheatComponent::OnGoToLastLevelPressed() {
  const std::int32_t total = LevelInfoService::TotalLevels();
  if (CurrentLevelUtility::CurrentLevel() != total) GoToLevel(total);
}

void GameCheatComponent::OnGoToFirstLevelPressed() {
  if (CurrentLevelUtility::CurrentLevel() != 1) GoToLevel(1);
}

// Jumping to the level already being played is skipped. The number is not compared with the level
// total here; TryToSetCurrentLevel gets it as typed.
void GameCheatComponent::OnJumpToLevelPressed() {
  const auto level = ParseWholeNumber(LevelInputTextField);
  if (level && *level != CurrentLevelUtility::CurrentLevel()) GoToLevel(*level);
}

// An ID is not a position, so it is first looked up and the level's LevelOrder is what GoToLevel
// receives. An unknown ID changes nothing.
void GameCheatComponent::OnJumptToLevelByIDPressed() {
  const auto id = ParseWholeNumber(LevelIDInputTextField);
  if (!id) return;
  if (const auto info = LevelInfoService::GetLevelInfoWithID(*id)) GoToLevel(info->LevelOrder);
}

void GameCheatComponent::DrawPanel() {
  if (!m_canvasShown) return;
  namespace gui = engine::devgui;
  // Keeps the panel 10 pixels from the right edge while there is room: at a width of 1920 it
  // starts at 1920 - 350 - 10 = 1560. Below a width of 800 that would fall under 440, so 440 holds
  // and the panel may run past the edge.
  const float x = std::max(kCheatPanelLeftmost, static_cast<float>(engine::Screen::Width()) - kCheatPanelWidth - 10.0f);
  if (gui::BeginWindow("Cheats", {x, 10.0f, kCheatPanelWidth, 0.0f}, gui::WindowStyle::Panel)) {
    if (gui::Button("DEBUG")) OnDebugButtonPress();
    gui::SameLine();
    if (gui::Button("HIDE")) OnHideDebugPressed();
    gui::SameLine();
    if (gui::Button("SETTINGS")) DeveloperSettingsWindow::Toggle();
    if (m_cheatListShown) DrawCheatList();
  }
  gui::EndWindow();
}

// Draws into the window that DrawPanel has open, so it must be called between BeginWindow and
// EndWindow. A section's contents are drawn only while Section returns true.
void GameCheatComponent::DrawCheatList() {
  namespace gui = engine::devgui;
  if (gui::Section("Coins")) {
    if (gui::Button("+500 COINS")) OnAdd500CoinsPressed();
    gui::SameLine();
    if (gui::Button("+1000 COINS")) OnAdd1000CoinsPressed();
    if (FieldWithButton("##coins", AddCoinAmountTextInputField, "ADD COINS")) OnAddCoinsAmountPressed();
  }
  if (gui::Section("Score")) {
    if (gui::Button("+10K SCORE")) OnAdd10KScoreButtonPressed();
    gui::SameLine();
    if (gui::Button("+100K SCORE")) OnAdd100KScoreButtonPressed();
    if (FieldWithButton("##score", AddScoreAmountTextInputField, "ADD SCORE")) OnAddScoreAmountButtonPressed();
  }
  if (gui::Section("Bird physics")) {
    if (FieldWithButton("##loose", BirdLooseWeightTextField, "LOOSE WEIGHT")) OnSetBirdLooseWeightPressed();
    if (FieldWithButton("##stacked", BirdStackedWeightTextField, "STACKED WEIGHT")) OnSetBirdStackedWeightPressed();
    if (FieldWithButton("##delay", StackLooseDelayTextField, "LOOSE DELAY")) OnSetStackLooseDelayPressed();
  }
  if (gui::Section("Levels")) {
    gui::Text("Level " + std::to_string(CurrentLevelUtility::CurrentLevel()) + " of " +
              std::to_string(LevelInfoService::TotalLevels()));
    if (gui::Button("FIRST")) OnGoToFirstLevelPressed();
    gui::SameLine();
    if (gui::Button("PREVIOUS")) OnGoToPreviousLevelPressed();
    gui::SameLine();
    if (gui::Button("NEXT")) OnGoToNextLevelPressed();
    gui::SameLine();
    if (gui::Button("LAST")) OnGoToLastLevelPressed();
    if (FieldWithButton("##level", LevelInputTextField, "JUMP TO LEVEL")) OnJumpToLevelPressed();
    if (FieldWithButton("##levelid", LevelIDInputTextField, "JUMP TO ID")) OnJumptToLevelByIDPressed();
  }
}

}  // namespace yolkrise::devtools

#pragma once

#include <string>

#include "debug/tools/dev_tool_panel.hpp"

namespace yolkrise::devtools {

/// The hidden cheat panel of a development build: coins and score at a tap, the bird's
/// weights tuned live and levels jumped. Its handlers are the panel's buttons; its fields
/// hold the typed amounts. The panel's canvas starts hidden: F1 on the desktop shows and hides
/// it (`--dev-tools` opens it at start), and its DEBUG button folds the list of cheats.
class GameCheatComponent final : public DevToolPanel {
  ENGINE_COMPONENT("GameCheatComponent")
 public:
  // The panel's text fields.
  std::string BirdLooseWeightTextField;
  std::string BirdStackedWeightTextField;
  std::string StackLooseDelayTextField;
  std::string LevelInputTextField;
  std::string LevelIDInputTextField;
  std::string AddCoinAmountTextInputField;
  std::string AddScoreAmountTextInputField;

  bool IsCanvasShown() const { return m_canvasShown; }
  void SetCanvasShown(bool shown) { m_canvasShown = shown; }
  bool IsCheatListShown() const { return m_cheatListShown; }

  void OnDebugButtonPress();
  void OnHideDebugPressed();
  void OnAdd500CoinsPressed();
  void OnAdd1000CoinsPressed();
  void OnAddCoinsAmountPressed();
  void OnAdd10KScoreButtonPressed();
  void OnAdd100KScoreButtonPressed();
  void OnAddScoreAmountButtonPressed();
  void OnSetBirdLooseWeightPressed();
  void OnSetBirdStackedWeightPressed();
  void OnSetStackLooseDelayPressed();
  void OnGoToPreviousLevelPressed();
  void OnGoToNextLevelPressed();
  void OnGoToLastLevelPressed();
  void OnGoToFirstLevelPressed();
  void OnJumpToLevelPressed();
  void OnJumptToLevelByIDPressed();

 protected:
  void Awake() override;
  void Update() override;
  void DrawPanel() override;

 private:
  void DrawCheatList();

  bool m_canvasShown = false;
  bool m_cheatListShown = false;
};

}  // namespace yolkrise::devtools

/*
 * Each enable checks the game type, the listener count and the level afresh. Listeners are counted
 * at that moment, so they must be attached before the enable for the button to stay usable.
 */
#include "ui/screens/gameplay/coins_text_controller.hpp"

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/current_level_utility.hpp"

namespace yolkrise {

void CoinsTextController::OnEnable() {
  engine::ui::Button* button = m_button.Get();
  if (!button) return;
  const GameType type = GameFlowManager::CurrentGameType();
  const bool challenge = type == GameType::DailyChallenge || type == GameType::LiveEventChallenge || type == GameType::MiniGame;
  if (button->OnClick().ListenerCount() == 0 || CurrentLevelUtility::CurrentLevel() == 1 || challenge)
    button->SetInteractable(false);
}

}  // namespace yolkrise

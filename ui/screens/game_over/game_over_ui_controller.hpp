#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/screens/game_over_screen_view.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/main_control.hpp"
#include "ui/screens/game_over/caged_locked_skin_item_controller.hpp"

namespace yolkrise {

/// The screen after a death: the run's result as the game type shows it (score and best; keys
/// or mission progress with the caged reward skins in a challenge; enemies shot and coins in a
/// mini-game) and what the player can do next: restart (fly home from a challenge), revive,
/// skip the level or share the best score. Every decision goes to the game flow.
///
/// The skip button's cooldown is the component on the button's object; a button without one
/// has no cooldown running.
class GameOverUIController final : public GameOverScreenView, public IMainControlScreen {
  ENGINE_COMPONENT("GameOverUIController")
 public:
  /// The restart (fly home) button.
  engine::GameObject* MainControl() const override { return ShownControl(m_restartButton.Get()); }
  engine::GameObject* RewardedOfferControl() const override { return ShownControl(m_reviveButton.Get()); }
  static constexpr float kRestartFadeDelay = 0.5f;
  static constexpr float kRestartFadeDuration = 0.7f;
  static constexpr float kScorePanelDrop = 0.2f;
  static constexpr const char* kSkinNotFoundLine = "SKIN NOT FOUND!";

  void SetCurrentScore(std::int32_t score) override { m_currentScore = score; }
  void SetHasNewHighScore(bool hasNewHighScore) override { m_hasNewHighScore = hasNewHighScore; }

  void HandleRestartGameButtonTapped();
  void HandleReviveButtonPressed();
  void HandleSkipLevelButtonPressed();
  void HandleShareButtonPressed();
  void HandleRVPointsButtonPressed();

  bool CanOfferRevive() const;
  bool CanOfferSkipLevel() const;
  bool CanShareBestScore() const;

  template <class V>
  friend void Fields(V& v, GameOverUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_TitleText", c.m_titleText);
    v("_BestScoreText", c.m_bestScoreText);
    v("_CurrentScoreText", c.m_currentScoreText);
    v("_RestartText", c.m_restartText);
    v("_ReviveText", c.m_reviveText);
    v("_SkipLevelText", c.m_skipLevelText);
    v("_ScoreText", c.m_scoreText);
    v("_CoinAmountText", c.m_coinAmountText);
    v("_EnemiesShotText", c.m_enemiesShotText);
    v("_KeysCollectedText", c.m_keysCollectedText);
    v("_KeysCollectedNumText", c.m_keysCollectedNumText);
    v("_SpikyKingGameOverSpeechText", c.m_speechText);
    v("NewBestScoreTag", c.m_newBestScoreTag);
    v("_BestText", c.m_bestText);
    v("_ScoreTextsPanel", c.m_scoreTextsPanel);
    v("_ReviveButton", c.m_reviveButton);
    v("_SkipLevelButton", c.m_skipLevelButton);
    v("_ShareButton", c.m_shareButton);
    v("_RestartButton", c.m_restartButton);
    v("_TerrainContainer", c.m_terrainContainer);
    v("_DirtTerrain", c.m_dirtTerrain);
    v("_GrassTerrain", c.m_grassTerrain);
    v("_SpikyKing", c.m_spikyKing);
    v("_SpikyKingSpeechBubble", c.m_speechBubble);
    v("_CagedLockedItemsContainer", c.m_cagedItemsContainer);
    v("_CagedLockedSkinItems", c.m_cagedItems);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool IsChallenge() const;
  void SetupTitleText();
  void SetupResultArea();
  std::string GetKeysCollectedText() const;
  void SetupMiniGameResults();
  void ShowChallengeScenery();
  void HideChallengeScenery();
  void SetupDailyChallengeCage();
  void SetupLiveEventCages();
  void PlaceScorePanel();
  void SetupReviveAndSkipButtons();
  void SetupRestartTextFade();
  engine::Routine FadeInRestartText();
  /// Whether the skip button's cooldown has ended (none there: no cooldown running).
  bool IsSkipButtonAvailable() const;
  void SetSkipButtonRespondsToTimer(bool responds);

  std::int32_t m_currentScore = 0;
  bool m_hasNewHighScore = false;
  engine::Ref<BaseTextComponent> m_titleText, m_bestScoreText, m_currentScoreText, m_restartText, m_reviveText, m_skipLevelText,
      m_scoreText, m_coinAmountText, m_enemiesShotText, m_keysCollectedText, m_keysCollectedNumText, m_speechText;
  engine::Ref<engine::GameObject> m_newBestScoreTag, m_bestText;
  engine::Ref<engine::ui::RectTransform> m_scoreTextsPanel;
  engine::Ref<engine::GameObject> m_reviveButton, m_skipLevelButton, m_shareButton, m_restartButton;
  engine::Ref<engine::GameObject> m_terrainContainer;
  engine::Ref<engine::ui::Image> m_dirtTerrain, m_grassTerrain;
  engine::Ref<engine::GameObject> m_spikyKing, m_speechBubble, m_cagedItemsContainer;
  std::vector<engine::Ref<CagedLockedSkinItemController>> m_cagedItems;
  float m_panelHomeY = 0.0f;
  float m_panelLoweredY = 0.0f;
  mutable bool m_loggedMissingCooldown = false;
};

}  // namespace yolkrise

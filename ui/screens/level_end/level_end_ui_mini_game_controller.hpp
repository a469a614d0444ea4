#pragma once

#include <cstdint>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween_handle.hpp"
#include "gameplay/screens/level_end_mini_screen_view.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/main_control.hpp"
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"

namespace yolkrise {

/// The screen that closes a mini-game: the enemies shot of those met, the coins they earned,
/// collect or double them for a video, the world's progression, and, when the mini-game
/// ended a world, the move to the next world's scenery (the buttons wait for it).
class LevelEndUIMiniGameController final : public LevelEndMiniScreenView, public IMainControlScreen {
  ENGINE_COMPONENT("LevelEndUIMiniGameController")
 public:
  /// The collect button.
  engine::GameObject* MainControl() const override { return ShownControl(m_rewardButton.Get()); }
  static constexpr float kWorldChangeSeconds = 1.5f;
  static constexpr float kSegmentStepWait = 0.5f;
  static constexpr float kCoinCountDelay = 1.0f;
  static constexpr float kPunchSeconds = 0.1f;

  /// Counts the coin text up to the wallet's `currentCoinCount` from `addedCoinCount` below it
  /// (never below 0), with a punch, from 1 s on until `seconds` have passed.
  void AnimateCoinsTextUpdate(std::int32_t currentCoinCount, std::int32_t addedCoinCount, float seconds) override;
  void UpdateCoinText();
  void SetCoinsTextWithPunch(std::int32_t coins);
  void UpdateCoinTextWithDelay(float seconds);
  void HandleVideoAdRewardButtonPressed();
  void HandleNextLevelButtonPressed();

  std::int32_t Reward() const;
  std::int32_t DoubleReward() const;
  bool AreButtonsInteractable() const;

  template <class V>
  friend void Fields(V& v, LevelEndUIMiniGameController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_CoinsText", c.m_coinsText);
    v("_GoodJobTextComponent", c.m_goodJobText);
    v("_ShootyBirdTextComponent", c.m_shootyBirdText);
    v("_ScoreTextComponent", c.m_scoreText);
    v("_DoubleRewardTextComponent", c.m_doubleRewardText);
    v("_RewardTextComponent", c.m_rewardText);
    v("_RewardButtonObject", c.m_rewardButton);
    v("_DoubleRewardButtonObject", c.m_doubleRewardButton);
    v("_LevelProgressionUI", c.m_levelProgressionUI);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { StopAnimations(); }
  void OnDestroy() override { StopAnimations(); }

 private:
  void CollectResults();
  void UpdateResultTexts();
  void UpdateRewardTexts();
  void SetupLevelProgression();
  void SetButtonsInteractable(bool interactable);
  engine::Routine AnimateLevelProgression(bool worldTransition);
  engine::Routine AnimateCoinDisplay(std::int32_t currentCoinCount, std::int32_t addedCoinCount, float seconds);
  engine::Routine PunchCoinText(float seconds);
  engine::Routine DelayedCoinText(float seconds);
  void StopAnimations();

  engine::Ref<BaseTextComponent> m_coinsText, m_goodJobText, m_shootyBirdText, m_scoreText, m_doubleRewardText, m_rewardText;
  engine::Ref<engine::GameObject> m_rewardButton, m_doubleRewardButton;
  engine::Ref<LevelProgressionUIController> m_levelProgressionUI;
  std::int32_t m_enemiesShot = 0;
  std::int32_t m_enemiesMet = 0;
  std::int32_t m_coinsPerKill = 0;
  engine::TweenHandle m_punch;
};

}  // namespace yolkrise

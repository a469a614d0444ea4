#pragma once

#include <string>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/main_control.hpp"
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"

namespace yolkrise {

/// The screen after a won level outside the mini-game: the wallet, a rewarded-video coin
/// bonus, the world's progression with its one-step advance, and the way on (the next level,
/// or continue after a challenge). Every button hands over to the game flow.
class LevelEndUIController final : public BaseUIController, public IMainControlScreen {
  ENGINE_COMPONENT("LevelEndUIController")
 public:
  /// The next-level button, or continue after a challenge.
  engine::GameObject* MainControl() const override;
  engine::GameObject* RewardedOfferControl() const override { return ShownControl(m_adRewardButton.Get()); }
  static constexpr float kSegmentStepWait = 0.5f;

  void UpdateCoinText();
  void UpdateCoinTextWithDelay(float seconds);
  void HandleVideoAdRewardButtonPressed();
  void HandleNextLevelButtonPressed();
  void HandleRestartGameButtonTapped();
  bool CanShowAdRewardButton() const;
  bool AreButtonsInteractable() const;

  template <class V>
  friend void Fields(V& v, LevelEndUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_CoinsText", c.m_coinsText);
    v("_CoinsTextFormat", c.m_coinsTextFormat);
    v("_AdRewardButton", c.m_adRewardButton);
    v("_NextLevelButton", c.m_nextLevelButton);
    v("_ContinueButton", c.m_continueButton);
    v("_RestartButton", c.m_restartButton);
    v("_WatchAdText", c.m_watchAdText);
    v("_WatchAdTextFormat", c.m_watchAdTextFormat);
    v("_LevelProgressionUI", c.m_levelProgressionUI);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { StopAnimations(); }
  void OnDestroy() override { StopAnimations(); }

 private:
  void SetupLevelProgression();
  void SetupNavigationButtons();
  void SetButtonsInteractable(bool interactable);
  engine::Routine AnimateLevelProgression();
  engine::Routine DelayedCoinText(float seconds);
  void StopAnimations();

  engine::Ref<BaseTextComponent> m_coinsText;
  std::string m_coinsTextFormat = "ui.coin_amount_right";
  engine::Ref<engine::GameObject> m_adRewardButton, m_nextLevelButton, m_continueButton, m_restartButton;
  engine::Ref<BaseTextComponent> m_watchAdText;
  std::string m_watchAdTextFormat = "gameplay.get_rewarded_coins";
  engine::Ref<LevelProgressionUIController> m_levelProgressionUI;
  engine::RoutineHandle m_progressionAnimation;
};

}  // namespace yolkrise

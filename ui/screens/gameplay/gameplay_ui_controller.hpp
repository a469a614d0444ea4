/*
 * Declares the in-run display, which takes score, coin, head-count, warning and fever updates
 * through its public calls and holds the widgets they concern. The widgets and a few tuning values
 * are bound by name in Fields, while the score count, tween handles and last score are runtime
 * state that starts from the defaults below. Coins can be set directly or through a timed call,
 * and the private side has a routine for the delayed form. Flying enemies have two displays:
 * pooled warnings handed back to the caller, and a single indicator that can be moved and hidden.
 */
#pragma once

#include <cstdint>

#include "core/skins/skinnable_component_2d.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/enemies/flying_enemy_warning_service.hpp"
#include "gameplay/fever/fever_mode_tier_data.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/screens/gameplay_screen_view.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/gameplay/perfect_landing_ui_controller.hpp"
#include "ui/screens/level_progression/level_intro_controller.hpp"
#include "ui/screens/level_progression/linear_progress_update_handler.hpp"

namespace yolkrise {

/// The heads-up display of a run: score, coins, the level numbers and bar, the fever heads
/// and tier, the flying-enemy warnings and the perfect-landing flash, arranged by the game
/// type each time the screen is switched on.
class GameplayUIController final : public GameplayScreenView, public IFlyingEnemyWarningView {
  ENGINE_COMPONENT("GameplayUIController")
 public:
  // Trigger names are plain text, so a spelling that differs from the animator's own trigger is
  // not caught by the compiler. Change both sides together.
  static constexpr const char* kTier2Trigger = "tier2trigger";
  static constexpr const char* kTier3Trigger = "tier3trigger";
  static constexpr float kShineOffset = 15.0f;
  static constexpr float kPulseGrowth = 31.2172f;
  static constexpr float kTierStepSeconds = 0.3f;
  /// The sorting layer of interface objects.
  static constexpr const char* kUiSortingLayer = "UI";
  /// A picked-up coin shows this long after it was counted.
  static constexpr float kCoinDelay = 0.5f;
  // A share of the canvas height, the form in which IndicatorY takes its offset: on a canvas 1000
  // units high, 0.54 is 540 units and the 0.5 below is 500.
  static constexpr float kIndicatorOffset = 0.54f;
  static constexpr float kWarningOffset = 0.5f;

  void SetScore(std::int32_t score, bool animate) override;
  void SetCoins(std::int32_t coins) override;
  void TimedSetCoins(std::int32_t coins) override;
  void SetHeadCount(std::int32_t count) override;
  void ShowPerfectLandingUI() override;
  void ShowConfetti(bool shown) override;
  // The tracked object is a pointer, so the signature lets a caller pass null. The end point is a
  // reference, so the level's end object has to exist before SetProgressBarEndPoint is called.
  void SetProgressBarObjectToTrack(engine::GameObject* tracked) override;
  void SetProgressBarEndPoint(engine::GameObject& levelEnd) override;

  /// A pooled indicator at the enemy's height (none when the pool gives none).
  PoolableObject* ShowFlyingEnemyWarning(engine::Vec3 worldPosition) override;
  // Takes no argument and so cannot name one of the pooled warnings. A caller reaches those
  // through the pointer that ShowFlyingEnemyWarning returned, after testing it for null.
  void HideFlyingEnemyIndicator() override;
  /// The single indicator at the enemy's height.
  void MoveFlyingEnemyIndicator(engine::Vec3 worldPosition);

  /// Fever mode started (with its tier) or ended.
  void HandleFeverModeActivity(bool active, FeverModeTierData tier);
  bool IsTierAnimationRunning() const;

  // Ties each data key to a member. Keys and member names differ in places
  // (_ProgressBarUpdateHandler fills m_progressBar, _ScoreWhiteSliderAnimation fills
  // m_scoreShine), so a member can be renamed freely while its key must keep the spelling used in
  // the data.
  template <class V>
  friend void Fields(V& v, GameplayUIController& c) {
    // The cast selects the base class's overload. Without it the call would match this same
    // function again and recurse without end.
    Fields(v, static_cast<BaseUIController&>(c));
    v("_CoinsText", c.m_coinsText);
    v("_ScoreText", c.m_scoreText);
    v("_CurrentLevelText", c.m_currentLevelText);
    v("_NextLevelText", c.m_nextLevelText);
    v("_ChallengeText", c.m_challengeText);
    v("_RescueKeys", c.m_rescueKeys);
    v("_KeyImage", c.m_keyImage);
    v("_Head1", c.m_head1);
    v("_Head2", c.m_head2);
    v("_Head3", c.m_head3);
    v("_FlyingEnemyIndicator", c.m_flyingEnemyIndicator);
    v("_WarningIndicatorPool", c.m_warningIndicatorPool);
    v("_FlyingEnemySprite", c.m_flyingEnemySprite);
    v("_FlyingPigSprite", c.m_flyingPigSprite);
    v("_CanvasTransform", c.m_canvasTransform);
    v("_ProgressBarUpdateHandler", c.m_progressBar);
    v("_PerfectLandingUI", c.m_perfectLanding);
    v("_LevelIntro", c.m_levelIntro);
    v("_TieredShootyModeIndicatorFrame", c.m_tierFrame);
    v("_TieredShootyModeMultiplierText", c.m_tierMultiplierText);
    v("_TieredShootyModeMultiplierAnimatedText", c.m_tierAnimatedText);
    v("_TieredShootyModeAsset", c.m_tierAsset);
    v("_TieredShootyModeAnimator", c.m_tierAnimator);
    v("_ScoreWhiteSliderAnimation", c.m_scoreShine);
    v("_ScoreMaskedColorImage", c.m_scoreMaskedColor);
    v("_TierShootyModeScoreColor2", c.m_tierColor2);
    v("_TierShootyModeScoreColor3", c.m_tierColor3);
    v("_ScoreGainAnimationEnabled", c.m_scoreGainAnimationEnabled);
    v("_ScoreGainAnimationDuration", c.m_scoreGainAnimationDuration);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The amount is taken by value, so the routine keeps its own copy while it waits. A newer total
  // does not reach a wait that has already begun.
  engine::Routine DelayedSetCoins(std::int32_t coins);
  void ShowCoins(std::int32_t coins);
  void ShowScore(std::int32_t score);
  void CountScore(std::int32_t from, std::int32_t to, float duration);
  void StopScoreCount();
  void ArrangeForGameType(GameType type);
  void ShowLevelTexts(bool shown);
  void ArrangeLiveEventMission();
  void SetupTieredShootyModeAsset();
  void StartTierAssetPulse();
  void StartScoreSliderShine();
  void StopTierAnimations();
  void HideTierDisplay();
  // The tiered asset and the multiplier drawn over it come and go together.
  void ShowTierAsset(bool shown);
  /// The indicator's anchored y for a world position, `offset` of the canvas height below.
  float IndicatorY(engine::Vec3 worldPosition, float offset) const;

  // References are resolved through Get(), which can give null when nothing is assigned, so code
  // using these members has to test the result first.
  engine::Ref<BaseTextComponent> m_coinsText, m_scoreText, m_currentLevelText, m_nextLevelText, m_challengeText;
  engine::Ref<engine::GameObject> m_rescueKeys, m_keyImage;
  engine::Ref<engine::GameObject> m_head1, m_head2, m_head3;
  engine::Ref<engine::GameObject> m_flyingEnemyIndicator;
  engine::Ref<PoolManagerComponent> m_warningIndicatorPool;
  engine::Sprite m_flyingEnemySprite, m_flyingPigSprite;
  engine::Ref<engine::ui::RectTransform> m_canvasTransform;
  engine::Ref<LinearProgressUpdateHandler> m_progressBar;
  engine::Ref<PerfectLandingUIController> m_perfectLanding;
  engine::Ref<LevelIntroController> m_levelIntro;
  engine::Ref<engine::ui::RectTransform> m_tierFrame;
  engine::Ref<BaseTextComponent> m_tierMultiplierText, m_tierAnimatedText;
  engine::Ref<vantrel::runtime::SkinnableComponent2D> m_tierAsset;
  engine::Ref<engine::Animator> m_tierAnimator;
  engine::Ref<engine::ui::RectTransform> m_scoreShine;
  engine::Ref<engine::ui::Image> m_scoreMaskedColor;
  // An opaque orange, and a red below it, that stand unless the bound fields supply other colours.
  engine::Color m_tierColor2{1.0f, 0.55f, 0.1f, 1.0f};
  engine::Color m_tierColor3{0.95f, 0.2f, 0.35f, 1.0f};
  bool m_scoreGainAnimationEnabled = true;
  float m_scoreGainAnimationDuration = 0.1f;

  std::int32_t m_lastScore = 0;
  // The ends of the count and its running flag sit beside the handle, so the current span can be
  // read without asking the tween.
  engine::TweenHandle m_scoreCount;
  std::int32_t m_scoreCountFrom = 0, m_scoreCountTo = 0;
  bool m_scoreCountRunning = false;
  engine::SequenceHandle m_pulse, m_shine;
};

}  // namespace yolkrise

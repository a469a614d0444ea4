/*
 * Drives the display shown during play: score, coins, level numbers, progress bar, flying enemy
 * warnings and the fever mode tier effects. Enabling subscribes to fever mode activity, fills in
 * the current numbers and arranges the elements for the game type; after that, callers push
 * changes in through the setters. Score changes may count up through one reusable tween, while
 * coin changes may wait in a routine. Tier effects run as two looping sequences that are started
 * and stopped together.
 */
#include "ui/screens/gameplay/gameplay_ui_controller.hpp"

#include <string>

#include "core/facades/coin_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/quality_service.hpp"
#include "core/utility/layer_mask_utility.hpp"
#include "core/utility/scene_object_utility.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/score/score_utility.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/screens/gameplay/confetti_manager.hpp"
#include "ui/screens/screen_elements.hpp"
#include "ui/screens/screen_tuning.hpp"

namespace yolkrise {

namespace {

using FeverActivityHandler = FeverModeUtility::FeverModeActivityHandler;

void SetNumber(const engine::Ref<BaseTextComponent>& text, std::int64_t number) { WriteText(text, std::to_string(number)); }

std::string MultiplierText(const FeverModeTierData& tier) { return std::to_string(tier.FeverModeScoreMultiplier) + "x"; }

}  // namespace

void GameplayUIController::Awake() {
  SetHeadCount(0);
  SetShown(m_flyingEnemyIndicator, false);
  if (PoolManagerComponent* pool = m_warningIndicatorPool.Get()) pool->FillInitialPool();
  FlyingEnemyWarningService::Register(this);
}

// The score tween's callbacks hold a pointer to this controller, so it has to be killed here. The
// warning service is cleared only while it still points here, so a display that registered later
// keeps its place.
void GameplayUIController::OnDestroy() {
  StopAllRoutines();
  m_scoreCount.Kill();
  StopTierAnimations();
  if (FlyingEnemyWarningService::IsRegistered(this)) FlyingEnemyWarningService::Register(nullptr);
}

// The score is set without animation, which also makes it the starting point of the next count-up.
void GameplayUIController::OnEnable() {
  FeverModeUtility::FeverModeActivity().Add(FeverActivityHandler::Bind<&GameplayUIController::HandleFeverModeActivity>(this));
  SetScore(ScoreUtility::CurrentScore(), false);
  SetCoins(CoinUtility::CurrentCoinCount());
  SetNumber(m_currentLevelText, CurrentLevelUtility::CurrentLevelForUI());
  // Widened before the addition so that the largest level number cannot overflow. On level 7 the
  // two texts read 7 and 8.
  SetNumber(m_nextLevelText, std::int64_t{CurrentLevelUtility::CurrentLevelForUI()} + 1);
  SetupTieredShootyModeAsset();
  ArrangeForGameType(GameFlowManager::CurrentGameType());
}

void GameplayUIController::OnDisable() {
  // Binds the same method and object as OnEnable did, which is how the handler to remove is
  // matched.
  FeverModeUtility::FeverModeActivity().Remove(FeverActivityHandler::Bind<&GameplayUIController::HandleFeverModeActivity>(this));
}

// Animation needs the caller's wish, the quality setting and the display's own switch together;
// otherwise the duration is 0 and the score is written at once.
void GameplayUIController::SetScore(std::int32_t score, bool animate) {
  const bool animated = animate && QualityService::AnimateScoreTextUpdate() && m_scoreGainAnimationEnabled;
  const float duration = animated ? m_scoreGainAnimationDuration : 0.0f;
  if (BaseTextComponent* text = m_scoreText.Get()) {
    engine::Tweens::Kill(*text);
    // The count-up tween targets this controller and not the text, so killing the text's tweens
    // does not stop it.
    StopScoreCount();
    if (duration > 0.0f)
      CountScore(m_lastScore, score, duration);
    else
      ShowScore(score);
  }
  // Holds the score last asked for, not the number on show. If a count from 10 to 15 is cut short
  // by a score of 18, the next count runs from 15 to 18.
  m_lastScore = score;
}

void GameplayUIController::ShowScore(std::int32_t score) {
  if (BaseTextComponent* text = m_scoreText.Get()) text->SetText(std::to_string(score));
}

// The flag goes down before the pause, so a late step of the tween can no longer write to the
// text.
void GameplayUIController::StopScoreCount() {
  m_scoreCountRunning = false;
  m_scoreCount.Pause();
}

// The score changes every few frames in play, so the count-up is one tween kept for the
// display's life and started again for each change, instead of a new tween (and its table
// entry and callback) each time. It moves a progress from 0 to 1 with the tweens' easing;
// the score shown at each step is the one a count from `from` to `to` shows, as an integer
// tween's would be. A pass that ends writes the end score and pauses it.
void GameplayUIController::CountScore(std::int32_t from, std::int32_t to, float duration) {
  m_scoreCountFrom = from;
  m_scoreCountTo = to;
  // The tween is built again only when there is no live one or the duration has changed. The end
  // points are read from the fields at each step, so new scores need no new tween.
  if (!m_scoreCount.IsActive() || m_scoreCount.Duration() != static_cast<double>(duration)) {
    m_scoreCount.Kill();
    m_scoreCount = engine::Tweens::To([] { return 0.0f; },
                                      [this](float progress) {
                                        if (m_scoreCountRunning)
                                          ShowScore(engine::TweenLerp(m_scoreCountFrom, m_scoreCountTo, progress));
                                      },
                                      1.0f, duration);
    // Endless loops keep the tween alive after a pass, ready for the next Restart. The step
    // callback pauses it at the end of each pass, so it does not count again by itself.
    m_scoreCount.SetLoops(-1).SetTarget(*this).OnStepComplete([this] { StopScoreCount(); });
    if (!m_scoreCount.IsActive()) {  // no tween system: the end at once
      ShowScore(to);
      return;
    }
  }
  m_scoreCount.Restart();
  // Raised after the restart, so that a step made while rewinding writes nothing.
  m_scoreCountRunning = true;
}

void GameplayUIController::SetCoins(std::int32_t coins) {
  // Cancels coin updates still waiting in TimedSetCoins; otherwise an older amount could overwrite
  // this one after the delay.
  StopAllRoutines();
  ShowCoins(coins);
}

void GameplayUIController::TimedSetCoins(std::int32_t coins) {
  // While the display is inactive the update is dropped. Nothing is lost, as OnEnable reads the
  // coin count again.
  if (!GetGameObject().ActiveInHierarchy()) return;
  StartRoutine(DelayedSetCoins(coins));
}

engine::Routine GameplayUIController::DelayedSetCoins(std::int32_t coins) {
  co_await engine::WaitForSeconds{kCoinDelay};
  ShowCoins(coins);
}

void GameplayUIController::ShowCoins(std::int32_t coins) {
  if (BaseTextComponent* text = m_coinsText.Get()) text->SetText(CoinAmountText(coins));
}

// Heads fill up in order: 2 shows the first two, while 0, 4 or a negative count hides all three.
// If one of the three is unset, none of them is changed.
void GameplayUIController::SetHeadCount(std::int32_t count) {
  if (!m_head1 || !m_head2 || !m_head3) return;
  const bool known = count >= 1 && count <= 3;
  SetShown(m_head1, known);
  SetShown(m_head2, known && count >= 2);
  SetShown(m_head3, known && count == 3);
}

void GameplayUIController::ShowPerfectLandingUI() {
  PerfectLandingUIController* flash = m_perfectLanding.Get();
  if (!flash) return;
  if (FeverModeUtility::IsFeverModeActive())
    flash->ShowFeverMode();
  else
    flash->ShowPerfectLanding();
}

void GameplayUIController::ShowConfetti(bool shown) {
  if (ConfettiManager* confetti = ConfettiManager::Manager()) confetti->ShowConfetti(shown);
}

void GameplayUIController::SetProgressBarObjectToTrack(engine::GameObject* tracked) {
  if (LinearProgressUpdateHandler* bar = m_progressBar.Get()) bar->ObjectToTrack = tracked;
}

void GameplayUIController::SetProgressBarEndPoint(engine::GameObject& levelEnd) {
  if (LinearProgressUpdateHandler* bar = m_progressBar.Get()) bar->SetEndPoint(levelEnd);
}

float GameplayUIController::IndicatorY(engine::Vec3 worldPosition, float offset) const {
  const engine::ui::RectTransform* canvas = m_canvasTransform.Get();
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  if (!canvas || !camera) return 0.0f;
  const float height = canvas->ScreenRect().height / std::max(canvas->Frame().scale.y, 1e-6f);
  const float viewportY = camera->WorldToViewportPoint(worldPosition).y;
  return height * viewportY - offset * height;
}

// Returns the pooled indicator for the caller to keep track of, or null when there is no pool or
// it hands out nothing; in that case the flying enemy indicator is not switched on either.
PoolableObject* GameplayUIController::ShowFlyingEnemyWarning(engine::Vec3 worldPosition) {
  PoolManagerComponent* pool = m_warningIndicatorPool.Get();
  PoolableObject* indicator = pool ? pool->GetPoolableObject() : nullptr;
  if (!indicator) return nullptr;
  engine::GameObject& object = indicator->GetGameObject();
  // A pooled indicator may already sit under the canvas from earlier use, so it is moved there
  // only when its parent differs.
  if (engine::ui::RectTransform* canvas = m_canvasTransform.Get())
    if (object.GetTransform().Parent() != &canvas->GetTransform()) object.GetTransform().SetParent(&canvas->GetTransform(), false);
  // Sprite and position are set on every use, because a reused indicator still carries those of
  // its last warning.
  if (auto* image = object.GetComponent<engine::ui::Image>())
    image->SetSprite(GameFlowManager::CurrentGameType() == GameType::MiniGame ? m_flyingPigSprite : m_flyingEnemySprite);
  if (auto* rect = object.GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition({0.0f, IndicatorY(worldPosition, kIndicatorOffset)});
  SetShown(m_flyingEnemyIndicator, true);
  return indicator;
}

// Moves the display's single indicator, not the pooled ones. It follows the world position in
// height only and keeps its own x.
void GameplayUIController::MoveFlyingEnemyIndicator(engine::Vec3 worldPosition) {
  engine::GameObject* indicator = m_flyingEnemyIndicator.Get();
  if (!indicator) return;
  indicator->SetActive(true);
  if (auto* rect = indicator->GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, IndicatorY(worldPosition, kWarningOffset)});
}

void GameplayUIController::HideFlyingEnemyIndicator() { SetShown(m_flyingEnemyIndicator, false); }

void GameplayUIController::ShowLevelTexts(bool shown) {
  SetShown(m_currentLevelText, shown);
  SetShown(m_nextLevelText, shown);
  SetShown(m_progressBar, shown);
}

void GameplayUIController::ArrangeForGameType(GameType type) {
  switch (type) {
    case GameType::Normal:
      ShowLevelTexts(true);
      SetShown(m_challengeText, false);
      SetShown(m_rescueKeys, false);
      // The intro plays only on a level that is new to the player, and no longer once all levels
      // are finished.
      if (GameFlowManager::IsCurrentLevelNew() && !LevelProgressionService::AllLevelsFinished())
        if (LevelIntroController* intro = m_levelIntro.Get()) intro->ShowLevelIntro();
      return;
    case GameType::DailyChallenge:
      ShowLevelTexts(false);
      SetShown(m_scoreText, false);
      SetShown(m_challengeText, false);
      SetShown(m_rescueKeys, true);
      return;
    case GameType::LiveEventChallenge:
      ShowLevelTexts(false);
      SetShown(m_scoreText, false);
      SetShown(m_rescueKeys, true);
      ArrangeLiveEventMission();
      return;
    case GameType::MiniGame:
      ShowLevelTexts(false);
      SetShown(m_scoreText, false);
      // Must follow ShowLevelTexts(false), which hides the progress bar along with the level
      // numbers; a mini-game keeps the bar.
      SetShown(m_progressBar, true);
      SetShown(m_rescueKeys, false);
      SetShown(m_challengeText, true);
      if (BaseTextComponent* text = m_challengeText.Get()) text->SetLocalisedTextFormat("gameplay.challenge", {});
      return;
    default:
      return;
  }
}

void GameplayUIController::ArrangeLiveEventMission() {
  const std::optional<LiveEventMission> mission = LiveEventMissionService::CurrentActiveMission();
  // Having no active mission is treated like a key mission: the key image shows and the challenge
  // text is hidden. Other missions show their description with the required amount filled in.
  const bool keyMission = !mission || mission->MissionType == LiveEventMission::CollectBuddyRescueKey;
  SetShown(m_challengeText, !keyMission);
  SetShown(m_keyImage, keyMission);
  if (!keyMission)
    if (BaseTextComponent* text = m_challengeText.Get())
      text->SetLocalisedTextFormat(mission->Description, {std::int64_t{mission->RequiredProgress}});
}

void GameplayUIController::SetupTieredShootyModeAsset() {
  vantrel::runtime::SkinnableComponent2D* asset = m_tierAsset.Get();
  if (!asset) return;
  engine::GameObject& object = asset->GetGameObject();
  object.GetTransform().SetLocalPosition({});
  // The asset is scaled to the frame's size, so a frame of 200 by 50 gives a scale of 200 by 50.
  // StartTierAssetPulse uses the same size as its resting scale.
  if (const engine::ui::RectTransform* frame = m_tierFrame.Get())
    object.GetTransform().SetLocalScale({frame->SizeDelta().x, frame->SizeDelta().y, 1.0f});
  vantrel::runtime::SceneObjectUtility::SetLayerRecursively(&object, 1 << vantrel::runtime::LayerMaskUtility::kUILayer);
  asset->SetSortingLayerName(kUiSortingLayer);
  asset->SetSortingOrder(1);
  ShowTierAsset(false);
}

void GameplayUIController::ShowTierAsset(bool shown) {
  if (vantrel::runtime::SkinnableComponent2D* asset = m_tierAsset.Get()) asset->GetGameObject().SetActive(shown);
  if (BaseTextComponent* text = m_tierAnimatedText.Get()) text->GetGameObject().SetActive(shown);
}

void GameplayUIController::HideTierDisplay() {
  SetShown(m_tierMultiplierText, false);
  ShowTierAsset(false);
  SetShown(m_scoreMaskedColor, false);
  StopTierAnimations();
}

// Reacts only in a normal game with the tiered feature on. Tier 1 and below show a plain
// multiplier text, while higher tiers show the animated asset, the coloured score mask and both
// looping effects. Tier 2 has its own trigger and colour; tier 3 and above share the last ones.
void GameplayUIController::HandleFeverModeActivity(bool active, FeverModeTierData tier) {
  if (!ScreenFeatures().TieredShootyMode || GameFlowManager::CurrentGameType() != GameType::Normal) return;
  if (!active) {
    HideTierDisplay();
    return;
  }
  if (tier.FeverModeTier <= 1) {
    SetShown(m_tierMultiplierText, true);
    if (BaseTextComponent* text = m_tierMultiplierText.Get()) text->SetText(MultiplierText(tier));
    return;
  }
  ShowTierAsset(true);
  SetShown(m_scoreMaskedColor, true);
  if (BaseTextComponent* text = m_tierAnimatedText.Get()) text->SetText(MultiplierText(tier));
  const bool third = tier.FeverModeTier >= 3;
  if (engine::Animator* animator = m_tierAnimator.Get()) animator->SetTrigger(third ? kTier3Trigger : kTier2Trigger);
  if (engine::ui::Image* image = m_scoreMaskedColor.Get()) image->SetColor(third ? m_tierColor3 : m_tierColor2);
  // The pulse must start before the shine, because it first stops both animations and would
  // otherwise end the shine just begun.
  StartTierAssetPulse();
  StartScoreSliderShine();
}

void GameplayUIController::StartTierAssetPulse() {
  StopTierAnimations();
  vantrel::runtime::SkinnableComponent2D* asset = m_tierAsset.Get();
  if (!asset || !m_tierFrame) return;
  engine::Transform* transform = &asset->GetTransform();
  const engine::Vec2 frame = m_tierFrame->SizeDelta();
  // Both ends of the pulse come from the frame and not from the current scale, so a restart in the
  // middle of a pulse does not make the asset grow further each time.
  const engine::Vec3 base{frame.x, frame.y, 1.0f};
  const engine::Vec3 grown{frame.x + kPulseGrowth, frame.y + kPulseGrowth, 1.0f};
  auto scale = [transform] { return transform->LocalScale(); };
  auto setScale = [transform](engine::Vec3 s) { transform->SetLocalScale(s); };
  m_pulse = engine::Tweens::Sequence();
  m_pulse.Append(engine::Tweens::To(scale, setScale, grown, kTierStepSeconds))
      .Append(engine::Tweens::To(scale, setScale, base, kTierStepSeconds))
      .SetLoops(-1)
      .SetTarget(asset->GetGameObject());
}

// Slides the shine up to just past the top of the masked area, then the callback puts it back
// below for the next loop. With a mask height of 100, it travels from -kShineOffset to 100 +
// kShineOffset.
void GameplayUIController::StartScoreSliderShine() {
  engine::ui::RectTransform* shine = m_scoreShine.Get();
  const engine::ui::Image* masked = m_scoreMaskedColor.Get();
  const auto* maskedRect = masked ? masked->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!shine || !maskedRect) return;
  const float top = maskedRect->SizeDelta().y + kShineOffset;
  m_shine = engine::Tweens::Sequence();
  m_shine.Append(engine::Tweens::To([shine] { return shine->AnchoredPosition().y; },
                                    [shine](float y) { shine->SetAnchoredPosition({shine->AnchoredPosition().x, y}); }, top,
                                    kTierStepSeconds))
      .AppendCallback([shine] { shine->SetAnchoredPosition({0.0f, -kShineOffset}); })
      .SetLoops(-1)
      .SetTarget(shine->GetGameObject());
}

// Can be called when nothing is running. The shine returns to its starting place below the mask,
// so the next run begins from there wherever this one stopped.
void GameplayUIController::StopTierAnimations() {
  m_pulse.Kill();
  m_shine.Kill();
  m_pulse.Reset();
  m_shine.Reset();
  if (engine::ui::RectTransform* shine = m_scoreShine.Get()) shine->SetAnchoredPosition({0.0f, -kShineOffset});
}

bool GameplayUIController::IsTierAnimationRunning() const { return m_pulse.IsActive() || m_shine.IsActive(); }

}  // namespace yolkrise

// The title's challenge area, coin display, coin generator and house upgrade button.
#include <algorithm>
#include <cmath>

#include "core/facades/time_utility.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/cooldown_timer.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/skin_unlock_notifier.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "ui/screens/screen_elements.hpp"
#include "ui/screens/screen_tuning.hpp"
#include "ui/screens/title/title_ui_controller.hpp"

namespace yolkrise {

namespace {

// A type not set yet counts as the normal game, so whatever is gated on this also runs before a
// game type is chosen.
bool IsClassic(GameType type) { return type == GameType::Unset || type == GameType::Normal; }

bool WillTutorialShow() {
  const BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager();
  return tutorial && tutorial->WillTutorialShow();
}

void PlaceAtHeight(const engine::Ref<engine::GameObject>& object, float y) {
  engine::GameObject* o = object.Get();
  if (auto* rect = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr)
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

}  // namespace

// Once every reward is unlocked this answers false even while the event still runs, and the area
// falls back to the daily challenge.
bool TitleUIController::ShouldShowLiveEvent() const {
  return LiveEventService::CurrentEventID().has_value() && LiveEventService::AssetsReady() && LiveEventService::IsActive() &&
         !LiveEventService::UnlockedAllRewards();
}

void TitleUIController::HandleLiveEventStarted(const LiveEventStartedEvent& /*message*/) {
  if (!LiveEventService::CurrentEventID().has_value() || !LiveEventService::AssetsReady()) return;
  // SetupDailyChallengeArea returns at once while this flag is set, so without clearing it the
  // area would keep its daily challenge look when the event starts.
  m_areaSetUp = false;
  m_dailyChallengeNotification = ShouldShowDailyChallengeNotification();
  const bool lastDay = ShouldShowLiveEvent() && !LiveEventService::IsTimeLeftGreaterThanOrEqualToOneDay();
  SetShown(m_timerIcon, lastDay);
  SetShown(m_timerText, lastDay);
  SetupDailyChallengeArea();
}

bool TitleUIController::ShouldShowDailyChallengeNotification() const {
  const GameType type = GameFlowManager::CurrentGameType();
  if (IsChallengeGame(type) || type == GameType::MiniGame) return false;
  const bool allDailySkins = DailyChallengeUtility::IsUnlockedAllSecretSkins();
  if (ShouldShowLiveEvent()) return !allDailySkins || !LiveEventService::UnlockedAllRewards();
  return !allDailySkins;
}

void TitleUIController::SetupDailyChallengeNotificationIcon() {
  // The icon belongs to the daily challenge alone: during a live event it is hidden whatever
  // m_dailyChallengeNotification holds.
  SetShown(m_dailyChallengeNotificationIcon, !ShouldShowLiveEvent() && m_dailyChallengeNotification);
}

void TitleUIController::RefreshDailyChallengeArea() {
  if (DailyChallengeUtility::IsDailyChallengeSkinAvailable() || LiveEventService::IsActive()) {
    SetupDailyChallengeArea();
    return;
  }
  SetShown(m_dailyChallengeButton, false);
  SetShown(m_dailyChallengeBanner, false);
  // Cleared along with hiding, so that the next setup does its full work instead of taking the
  // hidden area for a finished one.
  m_areaSetUp = false;
}

// Builds the area for either the live event or the daily challenge and then latches m_areaSetUp.
// The latch is set only when there is something to offer; the early returns leave it clear, so a
// later call tries again. Whoever needs a rebuild must clear the flag first.
void TitleUIController::SetupDailyChallengeArea() {
  if (m_areaSetUp) return;
  const bool newUI = ScreenFeatures().NewDailyChallengeUI;
  if (ShouldShowLiveEvent()) {
    m_eventMode = true;
    const bool active = LiveEventService::IsActive();
    ToggleLiveEventBanner(active && newUI);
    SetShown(m_dailyChallengeButton, !newUI);
    SetShown(m_dailyChallengeBanner, false);
    LocaliseText(m_dailyChallengeButtonText, "liveeventbanner.live_event");
    if (!active) return;
  } else {
    m_eventMode = false;
    SetShown(m_liveEventBanner, false);
    const bool available = DailyChallengeUtility::IsDailyChallengeSkinAvailable();
    LocaliseText(m_dailyChallengeButtonText, "title.daily_challenge");
    if (!ShouldShowMainButtons() || WillTutorialShow() || DailyChallengeUtility::IsUnlockedAllSecretSkins()) {
      SetShown(m_dailyChallengeBanner, false);
    } else {
      SetShown(m_dailyChallengeButton, available && !newUI);
      SetShown(m_dailyChallengeBanner, available && newUI);
    }
    if (!available) return;
  }
  m_areaSetUp = true;
  m_dailyChallengeNotification = ShouldShowDailyChallengeNotification();
  SetupDailyChallengeNotificationIcon();
}

void TitleUIController::ToggleLiveEventBanner(bool shown) {
  // The banner needs all of these at once, so a caller's true is a request: a tutorial about to
  // show or a game type other than the normal one still keeps it hidden.
  const bool allowed = shown && IsClassic(GameFlowManager::CurrentGameType()) && !WillTutorialShow() && ShouldShowMainButtons();
  SetShown(m_liveEventBanner, allowed && ScreenFeatures().NewDailyChallengeUI);
}

void TitleUIController::SetupNewSkinNotificationIcon() {
  SetShown(m_newSkinNotificationIcon, !CurrentUnlockedSkinsFacade::IsQueueEmpty());
}

void TitleUIController::StartChallengeTimerRoutine() {
  // A second enable, or the flow's show, would otherwise start a second routine beside it.
  if (IsChallengeRoutineRunning()) return;
  m_challengeRoutine = StartRoutine(ChallengeTimerRoutine());
  ++m_challengeRoutineStarts;
}

bool TitleUIController::IsChallengeRoutineRunning() const { return IsRoutineRunning(m_challengeRoutine); }

// Refreshes the area and its timer once a second and has no end of its own; it runs until it is
// stopped from outside.
engine::Routine TitleUIController::ChallengeTimerRoutine() {
  while (true) {
    if (ShouldShowLiveEvent()) {
      // m_eventMode remembers what the area was last built for, so a rebuild happens only on a
      // change. SetupDailyChallengeArea updates it before any of its early returns past the latch,
      // which keeps this from rebuilding on every pass.
      if (!m_eventMode) {
        m_areaSetUp = false;
        SetupDailyChallengeArea();
      }
      const std::optional<std::string> left = LiveEventService::TimeLeftBeforeEventEndInString();
      SetShown(m_bonusText, false);
      SetShown(m_bonusIcon, false);
      SetShown(m_timerText, left.has_value());
      SetShown(m_timerIcon, left.has_value());
      if (left) WriteText(m_timerText, *left);
    } else {
      if (m_eventMode) {
        m_areaSetUp = false;
        SetupDailyChallengeArea();
      }
      SetShown(m_timerText, false);
      SetShown(m_timerIcon, false);
      SetShown(m_bonusText, false);
      SetShown(m_bonusIcon, false);
    }
    co_await engine::WaitForSeconds{1.0};
    // Asked again after the wait, because the event may have started or ended during that second.
    if (ShouldShowLiveEvent())
      LiveEventService::HandleEventState();
    else
      DailyChallengeUtility::AttemptToResetDailyChallenge();
  }
}

// ---- the coin display

void TitleUIController::ShowCoinCount(std::int64_t count) { WriteText(m_coinsText, CoinAmountText(count)); }

void TitleUIController::SetCoins(int coins) {
  // While a rewarded video's coins are still to fly in, the display leaves them out: with 500 in
  // the wallet and a reward of 100 it shows 400. The subtraction is done in 64 bits, and
  // CoinAmountText turns a negative result into 0.
  const std::int64_t shown = GameFlowManager::PendingCoinRewardAnimation() ? std::int64_t{coins} - WatchAdCoinReward::Coins : coins;
  ShowCoinCount(shown);
}

void TitleUIController::SetupCoinsText() {
  SetShown(m_coinsText, GameFlowManager::CurrentGameType() != GameType::Interior);
  SetCoins(CoinUtility::CurrentCoinCount());
}

void TitleUIController::AddCoinsWithAnimation(int amount, float delaySeconds) {
  // The amount is taken to be in the wallet already; the animation only catches the display up
  // with it.
  const std::int32_t wallet = CoinUtility::CurrentCoinCount();
  if (!AnimatedCoinManager::TryAnimatingCacheCoins(delaySeconds)) {
    // No coins fly: the wallet shows as it is, without the reward held back for the flight.
    ShowCoinCount(wallet);
    return;
  }
  StartRoutine(AnimateCoinDisplay(wallet, amount, delaySeconds));
}

engine::Routine TitleUIController::AnimateCoinDisplay(std::int32_t wallet, std::int32_t amount, float delaySeconds) {
  co_await engine::WaitForSeconds{delaySeconds + 1.0};
  // With a wallet of 500 and an amount of 100 the text counts from 400 to 500; an amount above the
  // wallet starts at 0. Both ends come from the wallet as it was when the animation was requested,
  // so coins earned during the wait are not part of this count.
  const std::int64_t from = std::max<std::int64_t>(0, std::int64_t{wallet} - amount);
  vantrel::runtime::TweenAnimationUtility::AnimateInt(
      static_cast<int>(from), wallet, kCountUpSeconds, [this](int value) { ShowCoinCount(value); }, this);
}

// ---- the coin generator

ICooldownTimer* TitleUIController::CoinCooldown() const {
  const engine::GameObject* holder = m_coinGenerationCooldown.Get();
  auto* timer = holder ? holder->GetComponent<ICooldownTimer>() : nullptr;
  // Logged once per controller, since the sprite, the tap and the timer routine all ask for the
  // cooldown repeatedly. Callers must accept null, which they treat as no cooldown running.
  if (!timer && !m_loggedMissingCooldown) {
    vantrel::runtime::LogUtility::Verbose("Title: the coin generator has no cooldown; none is running.");
    m_loggedMissingCooldown = true;
  }
  return timer;
}

bool TitleUIController::IsCoinCooldownRunning() const {
  const ICooldownTimer* timer = CoinCooldown();
  return timer && timer->IsCooldownOngoing();
}

bool TitleUIController::CanCountCoinCooldown() const {
  const ICooldownTimer* timer = CoinCooldown();
  // A generator without a timer has nothing to count, so it answers true and stays collectable. A
  // timer that does not use local time needs the server's time before its state can be relied on.
  return !timer || timer->UsesLocalTime() || TimeUtility::IsServerTimeAvailable();
}

// Unknown counts as waiting: with a server-based timer and no server time, the generator cannot be
// collected even if its cooldown might be over.
bool TitleUIController::IsCoinGeneratorWaiting() const { return IsCoinCooldownRunning() || !CanCountCoinCooldown(); }

void TitleUIController::SetupCoinGeneratorSprite(GameType type) {
  if (!IsClassic(type)) return;
  if (engine::ui::Image* image = m_coinGenerationImage.Get())
    image->SetSprite(IsCoinGeneratorWaiting() ? m_coinGenerationOngoing : m_coinGenerationReady);
}

// Can be reached from both the timer routine and the cooldown's own event; both steps only set a
// state, so a second call changes nothing more.
void TitleUIController::HandleCoinGenerationTimerFinished() {
  SetupCoinGeneratorSprite(GameFlowManager::CurrentGameType());
  HideCoinGenerationTimer();
}

void TitleUIController::PlaceCoinGeneratorButton() { PlaceAtHeight(m_coinGeneratorButton, HouseProgressionUtility::CoinGeneratorButtonPosY()); }

// A tap on a waiting generator only opens the timer display; a tap on a ready one collects.
// Collecting credits and saves first, then starts the coin show and the cooldown.
void TitleUIController::HandleCoinGenerationButtonTapped() {
  if (IsCoinGeneratorWaiting()) {
    const engine::GameObject* timer = m_coinGenerationTimer.Get();
    // With the display already open a further tap does nothing, so the running countdown is not
    // restarted.
    if (timer && !timer->ActiveSelf()) {
      const bool countable = CanCountCoinCooldown();
      SetShown(m_coinTimerAvailable, countable);
      SetShown(m_coinTimerUnavailable, !countable);
      SetShown(m_coinGenerationTimer, true);
      // An earlier countdown may still be in its one-second wait after the display was hidden;
      // stopping it keeps two routines from writing the same text.
      StopRoutine(m_coinTimerRoutine);
      if (countable) m_coinTimerRoutine = StartRoutine(CoinGenerationTimerRoutine());
    }
    return;
  }
  const std::int32_t count = HouseProgressionUtility::CoinsGenerated();
  // Leaving here starts no cooldown, so an empty generator stays ready for the next tap.
  if (count <= 0) return;
  engine::Vec3 centre{};
  if (const engine::Camera* camera = RenderCameraComponent::MainCamera())
    centre = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 2), 10.0f});
  // The whole count is credited and saved before the cooldown starts: the routine below only
  // shows it, so a title switched off on the way loses none of it.
  const std::int32_t walletBefore = CoinUtility::CurrentCoinCount();
  // The wallet count is taken above this loop because the routine counts up from it: with 200
  // coins and 5 generated, the wallet holds 205 once the loop is done, while the display steps
  // from 201 to 205.
  for (std::int32_t i = 0; i < count; ++i) GameFlowManager::IncrementUndelayedCoins();
  SaveFileAccessor::SaveWithChanges([wallet = CoinUtility::CurrentCoinCount()](SaveFile&) { SaveFileAccessor::SetCoinCount(wallet); });
  StartRoutine(CollectGeneratedCoinsRoutine(count, walletBefore, centre));
  // The cooldown starts before the sprite is chosen, since SetupCoinGeneratorSprite asks whether
  // it is running; the other way round the generator would still look ready.
  if (ICooldownTimer* timer = CoinCooldown()) timer->StartCooldown();
  SetupCoinGeneratorSprite(GameFlowManager::CurrentGameType());
  LogManager::HandleHouseProgressionCoinCollect(HouseProgressionUtility::CurrentTier());
}

engine::Routine TitleUIController::CollectGeneratedCoinsRoutine(std::int32_t count, std::int32_t walletBefore, engine::Vec3 from) {
  for (std::int32_t i = 1; i <= count; ++i) {
    // Goes through SetCoins rather than ShowCoinCount, so a video reward still waiting for its
    // flight stays out of these numbers too.
    SetCoins(walletBefore + i);
    AnimatedCoinManager::AnimateCoin(from);
    co_await engine::WaitForSeconds{kCoinCollectStep};
  }
}

engine::Routine TitleUIController::CoinGenerationTimerRoutine() {
  while (true) {
    // Fetched anew on each pass, because the timer's holder can go away during the wait and a kept
    // pointer would then dangle.
    const ICooldownTimer* timer = CoinCooldown();
    if (!timer || !timer->IsCooldownOngoing()) {
      // Run out while the timer showed (the cooldown's own event says so too, when it has one).
      HandleCoinGenerationTimerFinished();
      co_return;
    }
    WriteText(m_coinGenerationTimerText, timer->GetCooldownTimerSeconds());
    co_await engine::WaitForSeconds{1.0};
  }
}

void TitleUIController::HideCoinGenerationTimer() { SetShown(m_coinGenerationTimer, false); }

// A countdown routine that is still running is not stopped here; it ends by itself on the first
// pass that finds no cooldown ongoing.
void TitleUIController::HandleHouseProgressionUpgradeSucceeded() {
  HideCoinGenerationTimer();
  if (ICooldownTimer* timer = CoinCooldown()) timer->StopCooldown();
}

void TitleUIController::StartCoinGeneratorShake() {
  engine::GameObject* display = m_coinGeneratorDisplay.Get();
  // One shake at a time: a second call while the sequence is active would otherwise stack another
  // rotation on the same display.
  if (m_shake.IsActive() || !display) return;
  // The cap also keeps the vibrato worked out below within the range of an int, however large the
  // configured duration is.
  const float duration = std::min(ScreenTuning().CoinShakeDuration, kLongestShake);
  // No shake of 0 s or less (nor of a duration that is no number).
  if (!(duration > 0.0f)) return;
  const float pause = std::max(ScreenTuning().CoinShakeCooldown, 0.0f);
  // Ten vibrations per second, rounded down: 0.5 s gives 5 and 1.25 s gives 12.
  const int vibrato = static_cast<int>(std::trunc(duration * 10.0f));
  // The pause comes first, so the display rests before its first shake, and the pair repeats until
  // KillCoinGeneratorShake ends it.
  m_shake = engine::Tweens::Sequence();
  m_shake.AppendInterval(pause)
      .Append(engine::Tweens::ShakeRotation(display->GetTransform(), duration, kShakeDegrees, vibrato, 90.0f, false))
      .SetLoops(-1)
      .SetTarget(*display);
}

void TitleUIController::KillCoinGeneratorShake() {
  m_shake.Kill();
  // The handle is cleared after the kill so that StartCoinGeneratorShake sees no active sequence
  // and can build a new one.
  m_shake.Reset();
}

// ---- the house buttons

void TitleUIController::HandleHouseSkinLoadingFinished(bool success) {
  if (success) {
    const GameType type = GameFlowManager::CurrentGameType();
    SetupUpgradeButton(type);
    SetupCoinGeneratorSprite(type);
    SetCoins(CoinUtility::CurrentCoinCount());
    PlaceCoinGeneratorButton();
  }
  HideHouseButtons();
}

void TitleUIController::HandleUpgradeButtonTapped() { HouseProgressionUtility::AttemptTierUpgrade(); }

void TitleUIController::HideHouseButtons() {
  SetShown(m_upgradeButton, false);
  SetShown(m_coinGeneratorButton, false);
}

void TitleUIController::SetupUpgradeButton(GameType type) {
  if (!IsClassic(type)) return;
  PlaceAtHeight(m_upgradeButton, HouseProgressionUtility::UpgradeButtonPosY());
  SetupUpgradeTexts();
  // The sprite follows CanUpgradeForUpgradeType, while the texts above follow
  // IsUpgradeConditionSatisfied; a change to one check does not carry over to the other.
  SetUpgradeButtonEnabledLook(HouseProgressionUtility::CanUpgradeForUpgradeType(HouseProgressionUtility::UpgradeType()));
}

void TitleUIController::SetupUpgradeTexts() {
  LocaliseText(m_upgradeText, "title.upgrade");
  LocaliseText(m_upgradePriceText, "title.upgrade_price", {std::int64_t{HouseProgressionUtility::CoinRequirement()}});
  WriteText(m_upgradeRequirementText, HouseProgressionUtility::RequirementText());
  ToggleUpgradeRequirementText(!HouseProgressionUtility::IsUpgradeConditionSatisfied(HouseProgressionUtility::UpgradeType()));
}

// Either the requirement stands on the button or the label with its price, never both; change the
// three together to keep that so.
void TitleUIController::ToggleUpgradeRequirementText(bool showRequirement) {
  SetShown(m_upgradeRequirementText, showRequirement);
  SetShown(m_upgradeText, !showRequirement);
  SetShown(m_upgradePriceText, !showRequirement);
}

// Swaps the sprite alone and leaves the button's taps untouched, so looking disabled does not by
// itself keep a tap from reaching AttemptTierUpgrade.
void TitleUIController::SetUpgradeButtonEnabledLook(bool enabled) {
  const engine::Sprite& sprite = enabled ? m_upgradeEnabledSprite : m_upgradeDisabledSprite;
  if (engine::ui::Image* image = m_upgradeButtonImage.Get()) image->SetSprite(sprite);
}

}  // namespace yolkrise

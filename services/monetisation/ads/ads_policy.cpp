/*
 * Decides at two moments, a level begin and a return from the background, whether an interstitial
 * shows; both paths end in ShowInterstitial. In between, the start, death, pause and finish calls
 * feed the play time and death count that the death rule reads. ShowInterstitial restarts the game
 * count and the game-clock mark, and its callbacks move m_isShowingAd, the wall-clock time of the
 * last interstitial and the music. Initialise has to run first, because DidBeginLevel shows
 * nothing while m_lastAdTime is 0.
 */
#include "services/monetisation/ads/ads_policy.hpp"

#include <limits>

#include "core/config/shared_app_config.hpp"
#include "core/facades/sound_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "services/monetisation/ad_impression_counter.hpp"
#include "services/monetisation/ads/ads_policy_support.hpp"
#include "services/monetisation/ads/advert_reports.hpp"
#include "ui/crosspromo/cross_promo_interstitial_popup_controller.hpp"

namespace yolkrise {

using vantrel::SettingsStoreUtility;
using vantrel::runtime::LogUtility;
using namespace ads_policy;

AdsPolicy::AdsPolicy() = default;

AdsPolicy::~AdsPolicy() { *m_alive = false; }

// Every clock starts at now, so the waiting times of the rules run from start-up and not from the
// epoch. The feature is held weakly: once its owner lets go, the availability queries answer
// false.
void AdsPolicy::Initialise(const std::shared_ptr<vantrel::ads::VantadsFeature>& feature, bool useNewAdSystem) {
  m_feature = feature;
  m_gamesSinceLastInterstitial = 0;
  m_lastAdTime = GameClockNow();
  m_lastInterstitialUtcTime = engine::WallClock::Now();
  m_backgroundUtcTime = engine::WallClock::Now();
  // The launches are not counted here: the first one is the one that finds no moment stored.
  FirstLaunchMoment();
  // The first level begin after this neither shows an advert nor counts as a game.
  m_isFirstLevelBegin = true;
  m_useNewAdSystem = useNewAdSystem;
}

bool AdsPolicy::DidBeginLevel() {
  // The flag is used up before any early return, so a skip covers exactly one level begin, even
  // one that could not have shown an advert.
  const bool skip = std::exchange(m_skipNextInterstitial, false);
  if (SaveFileAccessor::DidPurchaseRemoveAds()) {
    DisableAdsFromIAP();
    return false;
  }
  // Zero means there is no usable clock mark: Initialise has not run, or it ran without a world.
  if (m_lastAdTime == 0.0) return false;
  if (m_isFirstLevelBegin) {
    m_isFirstLevelBegin = false;
    return false;
  }
  if (IsChallenge(GameFlowManager::PreviousGameType())) return false;
  // Counted even when this begin is skipped, but not after a challenge. The count stops at the
  // maximum because signed overflow is undefined.
  if (m_gamesSinceLastInterstitial < std::numeric_limits<std::int32_t>::max()) ++m_gamesSinceLastInterstitial;
  if (skip) return false;
  const std::int32_t levelsFinished = LevelProgressionService::TotalLevelsFinished();
  const bool didClearLevel = AnalyticsGameDataService::AnalyticsGameData().DidClearLevel;
  const auto readiness = ShouldShowInterstitial(levelsFinished, didClearLevel, false);
  if (readiness == InterstitialReadiness::NoFill) {
    // Due by the level rule with no advert loaded: the game's own promotion takes the
    // advert's place, when one is ready.
    return m_useNewAdSystem && IsLevelCompleteRuleMet(levelsFinished, didClearLevel) &&
           vantrel::cross_promo::CrossPromoInterstitialPopupController::TryShow();
  }
  if (readiness != InterstitialReadiness::Ready) return false;
  // The name has to be chosen before the flag is cleared. "death" also makes ShowInterstitial
  // reset the play time and death count.
  const std::string placement = m_isDeathAdDue ? "death" : "game_complete";
  m_isDeathAdDue = false;
  return ShowInterstitial(placement);
}

AdsPolicy::InterstitialReadiness AdsPolicy::ShouldShowInterstitial(std::int32_t levelsFinished, bool didClearLevel,
                                                                   bool skipDeathCheck) {
  // Availability is asked before any rule, so NoFill does not tell whether an advert was due;
  // DidBeginLevel asks the level rule again for that.
  if (!IsInterstitialAvailable()) return InterstitialReadiness::NoFill;
  if (GameFlowManager::PendingCoinRewardAnimation()) return InterstitialReadiness::ConditionsNotMet;
  if (IsChallenge(GameFlowManager::CurrentGameType())) return InterstitialReadiness::ConditionsNotMet;
  const GameConfig& config = Config();
  // Old rule set: either enough game-clock seconds or enough games will do. The time comparison is
  // strict: with the last advert at 100 and a requirement of 60, 160 is too early and 160.5 is
  // enough.
  if (!m_useNewAdSystem && GameClockNow() > m_lastAdTime + config.InterstitialSecondsRequirementOld) {
    LogUtility::Verbose(" -=-=-=-=-=-=->>> INTERSTITIAL FROM INDIA SECONDS_REQUIREMENT");
    return InterstitialReadiness::Ready;
  }
  if (!m_useNewAdSystem && m_gamesSinceLastInterstitial >= config.InterstitialDeathsRequirementOld) {
    LogUtility::Verbose(" -=-=-=-=-=-=->>> INTERSTITIAL FROM INDIA DEATHS_REQUIREMENT");
    return InterstitialReadiness::Ready;
  }
  if (IsLevelCompleteRuleMet(levelsFinished, didClearLevel) && m_useNewAdSystem) return InterstitialReadiness::Ready;
  if (CheckDeathAd(skipDeathCheck))
    return m_useNewAdSystem ? InterstitialReadiness::Ready : InterstitialReadiness::ConditionsNotMet;
  return InterstitialReadiness::ConditionsNotMet;
}

// Checks for a challenge itself, since DidBeginLevel also calls it after NoFill, where that check
// has not been reached. The first finished level counts whatever the requirement is. With a
// requirement of 10, a cleared level 20 meets the rule and level 21 does not.
bool AdsPolicy::IsLevelCompleteRuleMet(std::int32_t levelsFinished, bool didClearLevel) const {
  if (IsChallenge(GameFlowManager::CurrentGameType())) return false;
  if (levelsFinished == 1) return didClearLevel;
  std::int32_t requirement = Config().InterstitialLevelCompleteRequirement;
  if (requirement < 1) {
    LogUtility::Warning("InterstitialLevelCompleteRequirement {0} is below 1; {1} is used", requirement,
                        kFallbackLevelCompleteRequirement);
    requirement = kFallbackLevelCompleteRequirement;
  }
  return levelsFinished % requirement == 0 && didClearLevel;
}

// Stores the answer as well as returning it, because DidBeginLevel reads m_isDeathAdDue afterwards
// to name the placement. With skipDeathCheck nothing is stored and the earlier answer stays.
bool AdsPolicy::CheckDeathAd(bool skipDeathCheck) {
  if (skipDeathCheck) return false;
  m_isDeathAdDue = IsDeathAdRuleMet();
  return m_isDeathAdDue;
}

// Play time and deaths must both reach their requirements; one alone is not enough.
bool AdsPolicy::IsDeathAdRuleMet() const {
  const GameConfig& config = Config();
  return m_levelPlaySeconds >= config.DeathAdLevelTimeRequirement &&
         m_playerDeathCount >= config.DeathAdPlayerDeathsRequirement && GameFlowManager::CanShowDeathAds();
}

void AdsPolicy::DidStartLevel() {
  if (IsPlayingNormalGame()) m_playSegmentStartUtcTime = engine::WallClock::Now();
}

void AdsPolicy::DidPlayerDie() {
  if (IsPlayingNormalGame() && m_playerDeathCount < std::numeric_limits<std::int32_t>::max()) ++m_playerDeathCount;
  AccumulateLevelPlayTime();
}

void AdsPolicy::DidFinishLevel() {
  m_levelPlaySeconds = 0;
  m_playerDeathCount = 0;
}

// Adds the time since the segment mark without moving the mark. DidStartLevel and DidResume set
// it, so one of them belongs between two calls, or the same seconds are added twice.
void AdsPolicy::AccumulateLevelPlayTime() {
  if (!IsPlayingNormalGame()) return;
  m_levelPlaySeconds = SaturatingAdd(m_levelPlaySeconds, WholeSecondsBetween(m_playSegmentStartUtcTime, engine::WallClock::Now()));
}

// Returning true means the request went to the feature, not that an advert appeared. The count and
// clock restart before the feature is looked up, so a failed attempt also begins a new wait.
bool AdsPolicy::ShowInterstitial(const std::string& placement) {
  m_gamesSinceLastInterstitial = 0;
  m_lastAdTime = GameClockNow();
  vantrel::ads::VantadsFeature* feature = Feature();
  if (!feature) return false;
  if (placement == "death") {
    m_levelPlaySeconds = 0;
    m_playerDeathCount = 0;
  }
  SoundService::PauseBGM();
  // The callbacks may run after this method has returned, so they hold their own copy of the
  // placement, and Guarded drops them once the policy is gone. Success and failure must both clear
  // m_isShowingAd and resume the music; only success moves the last-interstitial time.
  feature->ShowInterstitialAd(
      Guarded([this, placement](const vantrel::ads::AdResult& r) {
        AdvertReports::Interstitial(r.Provider, AdvertReports::State::Attempt, placement, "");
        m_isShowingAd = true;
      }),
      Guarded([this](const vantrel::ads::AdResult&) {
        CountInSaveFile(&AdImpressionData::TotalInterstitialImpressions);
        m_lastInterstitialUtcTime = engine::WallClock::Now();
        m_isShowingAd = false;
        SoundService::UnpauseBGM();
      }),
      Guarded([this, placement](const vantrel::ads::AdResult& r) {
        AdvertReports::Interstitial(r.Provider, AdvertReports::State::Fail, placement, ErrorText(r));
        m_isShowingAd = false;
        SoundService::UnpauseBGM();
      }),
      Guarded([placement](const std::string& network, double revenue, vantrel::ads::AdProvider* provider) {
        AdvertReports::InterstitialImpression(network, revenue, placement, provider);
      }));
  return true;
}

void AdsPolicy::DidPause() {
  AccumulateLevelPlayTime();
  // A pause while an advert is up does not count as leaving the game, so the moment of the last
  // real departure is kept.
  if (!m_isShowingAd) m_backgroundUtcTime = engine::WallClock::Now();
}

void AdsPolicy::DidResume() {
  // Restarted even when an advert is up, so the time spent away never counts as play time.
  if (IsPlayingNormalGame()) m_playSegmentStartUtcTime = engine::WallClock::Now();
  if (m_isShowingAd) return;
  const GameConfig& config = Config();
  const std::int32_t requirement =
      m_useNewAdSystem ? config.InterstitialMultitaskSecondsRequirement : config.InterstitialMultitaskSecondsRequirementOld;
  // The order matters: CanShowMultitaskInterstitial uses up the skip flag, so a return that comes
  // too soon leaves the flag for later.
  if (HasBeenAwayLongEnough(requirement) && CanShowMultitaskInterstitial()) ShowInterstitial("multitask");
}

// The new rule set measures from the last interstitial, or from Initialise, and not from the
// departure. With a requirement of 30, a last interstitial 300 seconds ago and 2 seconds in the
// background, the new set says yes and the old one no.
bool AdsPolicy::HasBeenAwayLongEnough(std::int32_t requirement) const {
  const Clock::time_point since = m_useNewAdSystem ? m_lastInterstitialUtcTime : m_backgroundUtcTime;
  const std::chrono::duration<double> away = engine::WallClock::Now() - since;
  return away.count() > requirement;
}

bool AdsPolicy::CanShowMultitaskInterstitial() {
  // Taken out ahead of the chain of conditions, so the skip is spent even when another condition
  // already forbids the advert.
  const bool skip = std::exchange(m_skipNextInterstitial, false);
  return EnableFeatures().MultitaskAds && IsMultitaskInitialPeriodOver() &&
         GameFlowManager::DidPlayedLevelInCurrentSession() && GameStateUtility::State == GameState::Idle && !skip;
}

AdsPolicy::Clock::time_point AdsPolicy::FirstLaunchMoment() const {
  const std::string stored = SettingsStoreUtility::GetString(kMultiTaskDateInitialKey, "");
  Clock::time_point moment{};
  if (!stored.empty() && SettingsStoreUtility::ParseDate(stored, moment)) return moment;
  if (!stored.empty())
    LogUtility::Warning("The stored first-launch moment \"{0}\" is unreadable; it starts again now", stored);
  moment = engine::WallClock::Now();
  // Storing the moment makes later calls return the same one; otherwise the initial period would
  // begin again at each call.
  SettingsStoreUtility::SetDate(kMultiTaskDateInitialKey, moment);
  return moment;
}

bool AdsPolicy::IsMultitaskInitialPeriodOver() const {
  if (!m_useNewAdSystem) {
    LogUtility::Verbose(" -=-=-=-=-=-=->>> INTERSTITIAL FROM INDIA MULTITASK_REQUIREMENT");
    return true;
  }
  // Once stored as over, the period stays over, even if the configured hours are raised later.
  if (SettingsStoreUtility::GetBool(kMultiTaskInitialTimeCompletedKey, false)) return true;
  const Clock::time_point firstLaunch = FirstLaunchMoment();
  const Clock::time_point now = engine::WallClock::Now();
  // A clock set back to an earlier UTC day ends the period, which could otherwise stay open for as
  // long as the clock was moved. Hours are truncated: with 24 required, 23 hours 59 minutes counts
  // as 23 and is not enough.
  const bool over = UtcDay(now) < UtcDay(firstLaunch) ||
                    std::chrono::duration_cast<std::chrono::hours>(now - firstLaunch).count() >=
                        Config().InterstitialMultitaskInitialHours;
  SettingsStoreUtility::SetBool(kMultiTaskInitialTimeCompletedKey, over);
  return over;
}

bool AdsPolicy::IsInterstitialAvailable() const {
  const vantrel::ads::VantadsFeature* feature = Feature();
  return feature && feature->IsInterstitialAdAvailable();
}

bool AdsPolicy::IsInterstitialAdAvailable(std::int32_t priority, bool orHigher) const {
  const vantrel::ads::VantadsFeature* feature = Feature();
  return feature && feature->IsInterstitialAvailable(priority, orHigher ? vantrel::ads::PreloadedAdManager::kThisPriorityOrBetter : 0);
}

}  // namespace yolkrise

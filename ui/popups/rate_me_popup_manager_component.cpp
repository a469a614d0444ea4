/*
 * Decides when the player is asked to rate the game and carries the request to its end. A level or
 * high-score check leads either to the native question or straight to the "RateMe" popup; the
 * popup's handlers come back through Instance() to hide it, raise the dismissed event, log the
 * attempt and start any follow-up. InitialiseComponent must run before that, since it sets
 * Instance() and registers with the facade. The static checks read the rated flag and the first
 * level through that facade rather than from an object.
 */
#include "ui/popups/rate_me_popup_manager_component.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "ui/popups/customer_support_launcher.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/version/app_version_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/routine/routine.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/rate_me_popup_controller.hpp"
#include "ui/popups/version_update_popup_controller.hpp"

namespace yolkrise {

namespace {

using vantrel::SettingsStoreUtility;

const GameConfig& Game() {
  // Returned by reference, so the fallback has to be static; a local default would dangle once the
  // call ends.
  static const GameConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->GameConfig : defaults;
}

bool PreRateMePopupEnabled() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->EnableFeatures.PreRateMePopupEnabled : EnableFeatureConfig{}.PreRateMePopupEnabled;
}

// The manager the "RateMe" popup's handlers reach: the popup keeps the first handlers it was
// given, so they must not hold a manager that may have gone since.
engine::Ref<RateMePopupManagerComponent>& Instance() {
  static engine::Ref<RateMePopupManagerComponent> instance;
  return instance;
}

}  // namespace

// Loads the stored rated flag into m_didRate, which DidRate() answers from afterwards without
// reading the settings again. The body never waits, so the set-up is done in one go.
engine::Routine RateMePopupManagerComponent::InitialiseComponent() {
  Instance() = engine::Ref<RateMePopupManagerComponent>(this);
  RateMeService::Register(this);
  m_didRate = SettingsStoreUtility::GetBool(kDidRateKey, false);
  ParseCountryGroups();
  co_return;
}

void RateMePopupManagerComponent::OnEnable() {
  vantrel::online::LocationReceivedMessage::AddObserver(
      vantrel::observing::Observer<vantrel::online::LocationReceivedMessage>::Bind<&RateMePopupManagerComponent::HandleLocationReceived>(this));
}

void RateMePopupManagerComponent::OnDisable() {
  vantrel::online::LocationReceivedMessage::RemoveObserver(
      vantrel::observing::Observer<vantrel::online::LocationReceivedMessage>::Bind<&RateMePopupManagerComponent::HandleLocationReceived>(this));
}

void RateMePopupManagerComponent::OnDestroy() {
  // Only the manager that is still the current one clears the registration. If a newer one has
  // initialised in the meantime, destroying the old one must not unregister it.
  if (Instance().Get() == this) {
    Instance() = {};
    RateMeService::Register(nullptr);
  }
}

// Memory and settings are changed together; writing only one would make DidRate() differ before
// and after a restart.
void RateMePopupManagerComponent::SetDidRate(bool rated) {
  m_didRate = rated;
  SettingsStoreUtility::SetBool(kDidRateKey, rated);
}

std::int32_t RateMePopupManagerComponent::RateMeInitialLevel() const {
  return SettingsStoreUtility::GetInt(kInitialLevelKey, Game().RateMeDisplayPopupInitialDefault);
}

void RateMePopupManagerComponent::SetRateMeInitialLevel(std::int32_t level) {
  SettingsStoreUtility::SetInt(kInitialLevelKey, level);
}

void RateMePopupManagerComponent::ParseCountryGroups() {
  // The optional separates "not parsed yet" from "parsed, but no groups", so an empty rule is not
  // parsed again. The text is therefore read once per manager, and a later change to it has no
  // effect here. The namespace prefix is needed because this method hides the free function of the
  // same name.
  if (!m_countryGroups) m_countryGroups = yolkrise::ParseCountryGroups(Game().RateMePopupDisplayInitial);
}

std::int32_t RateMePopupManagerComponent::GetRateMeInitialLevel() {
  ParseCountryGroups();
  const std::string& country = vantrel::online::LocationFeature::CurrentLocation();
  // The first matching group wins: with "15(US):20(US,CA)", US gets 15 and CA gets 20.
  for (const RateMeCountryGroup& group : *m_countryGroups)
    if (group.ContainsCountry(country)) return group.InitialLevel;
  return Game().RateMeDisplayPopupInitialDefault;
}

void RateMePopupManagerComponent::HandleLocationReceived(const vantrel::online::LocationReceivedMessage& /*message*/) {
  // A stored level is never replaced by a later location, so a player who travels keeps the first
  // one. The key may also have been written by ShouldDisplayAtCurrentLevel.
  if (vantrel::runtime::PrefsWrapper::HasKey(kInitialLevelKey)) return;
  SetRateMeInitialLevel(GetRateMeInitialLevel());
}

std::int32_t RateMePopupManagerComponent::DisplayInterval() {
  const std::int32_t interval = vantrel::runtime::AppVersionUtility::IsAppVersionUpdated() ? Game().RateMeUpdateInterval
                                                                                           : Game().RateMePopupDisplayInterval;
  // Keeps the result at 1 or more, which ShouldDisplayAtCurrentLevel relies on when it divides by
  // it. A configured 0 or -3 becomes 10.
  return interval < 1 ? kDefaultInterval : interval;
}

std::int32_t RateMePopupManagerComponent::InitialLevel() {
  const std::int32_t level = RateMeService::RateMeInitialLevel().value_or(Game().RateMeDisplayPopupInitialDefault);
  return level <= 0 ? kDefaultInitialLevel : level;
}

// Not a pure query: reaching the first-request level also stores that level. The two helpers
// supply the interval and first level with their defaults already applied.
bool RateMePopupManagerComponent::ShouldDisplayAtCurrentLevel() {
  const std::int32_t interval = DisplayInterval();
  const std::int32_t initial = InitialLevel();
  if (interval == 0 || initial == 0) return false;
  if (MiniGameService::IsNextLevelMinigame()) return false;
  // The current level is the one to play next, so 16 means that 15 was just finished. Once all
  // levels are finished the total count is used instead.
  const std::int32_t level = LevelProgressionService::AllLevelsFinished()
                                 ? LevelProgressionService::TotalLevelsFinished()
                                 : LevelProgressionService::CurrentClassicLevel() - 1;
  // This case comes before the rated check, so the first request is made whatever the flag says.
  // Storing the level pins it: HandleLocationReceived then finds the key and leaves it alone.
  if (level == initial) {
    if (RateMePopupManagerComponent* manager = Instance().Get()) manager->SetRateMeInitialLevel(initial);
    return true;
  }
  // With a first level of 15 and an interval of 10, level 25 gives 10 % 10 = 0 and asks, while 27
  // gives 2 and does not. Level 5 gives -10 % 10 = 0 and asks as well.
  return (level - initial) % interval == 0 && !RateMeService::DidRate();
}

bool RateMePopupManagerComponent::ShouldDisplayOnHighScore() {
  const ScoreData* classic = SaveFileAccessor::ClassicScoreData();
  // Missing classic score data counts as no high score; the pointer test must stay ahead of the
  // HighScore() call.
  return PlayerDeathFlow::HasNewHighScore() && classic && classic->HighScore() >= Game().RateMeMinBestScore &&
         CurrentGameType() == GameType::Normal && !RateMeService::DidRate();
}

void RateMePopupManagerComponent::DisplayPreRateMePopupIfPossible() {
  if (ShouldDisplayAtCurrentLevel())
    DisplayePreRateMePopup();
  else
    RateMeService::PopupShowFailed().Raise();
}

void RateMePopupManagerComponent::DisplayPreRateMePopupOnHighScore() {
  if (ShouldDisplayOnHighScore())
    DisplayePreRateMePopup();
  else
    RateMeService::PopupShowFailed().Raise();
}

void RateMePopupManagerComponent::DisplayePreRateMePopup() {
  if (PreRateMePopupEnabled())
    ShowPreRateMePopup();
  else
    DisplayRateMePopup();
}

void RateMePopupManagerComponent::ShowPreRateMePopup() {
  const auto closing = [] { RateMeService::PopupDismissed().Raise(); };
  engine::NativeDialog::Dialog dialog;
  dialog.Title = Localiser::Localise("preratemepopup.title");
  dialog.Message = Localiser::Localise("preratemepopup.message");
  // Yes raises no event itself: the "RateMe" popup that follows ends the request, either as
  // dismissed or as not shown.
  dialog.Buttons.push_back({Localiser::Localise("preratemepopup.yes"), [] { RateMeService::DisplayRateMePopup(); }});
  dialog.Buttons.push_back({Localiser::Localise("preratemepopup.no"), [closing] {
                              // A no is stored as rated, which stops the interval and high-score
                              // requests from asking again. Closing the dialog without an answer
                              // leaves the flag as it was.
                              RateMeService::SetDidRate(true);
                              if (RateMePopupManagerComponent* manager = Instance().Get())
                                manager->HandlePlayerDidNotRateApp();
                              closing();
                            }});
  // Closed without an answer: the request ends as dismissed and the player may be asked again.
  dialog.OnCancel = closing;
  engine::NativeDialog::Show(std::move(dialog));
}

void RateMePopupManagerComponent::DisplayRateMePopup() {
  LevelEndFlow::HideElementsForRateMePopupDisplay();
  ShowRateMePopup();
}

void RateMePopupManagerComponent::ShowRateMePopup() {
  auto* popup = PopupService::ShowPopupWithName<RateMePopupController>(RateMePopupController::kPopupName);
  if (!popup) {
    // Nothing showed (no template, already on screen): without this the game flow would
    // wait for the popup's close for ever and the next level would never load.
    engine::Log::Warning("The \"RateMe\" popup did not show; the rate-me request ends as not shown");
    RateMeService::PopupShowFailed().Raise();
    return;
  }
  // Counted only once the popup is really there, so a failed showing is no attempt. The raised
  // count is the one logged later: after two attempts, this showing is reported as 3.
  SaveFileAccessor::SetRateAttemptCount(SaveFileAccessor::RateAttemptCount() + 1);
  popup->SetHandleDidDismissEventDelegateIfNeeded([] {
    if (RateMePopupManagerComponent* manager = Instance().Get()) manager->HandleRateMeDismissed();
  });
  popup->SetHandleDidRateEventDelegateIfNeeded([] {
    if (RateMePopupManagerComponent* manager = Instance().Get()) manager->HandleRateMeRated();
  });
}

void RateMePopupManagerComponent::HandleRateMeDismissed() {
  PopupService::HidePopupWithName(RateMePopupController::kPopupName, false);
  RateMeService::PopupDismissed().Raise();
  LogManager::HandleRateUsAttempt(SaveFileAccessor::RateAttemptCount(), false);
  // With the native question switched on, the decline dialog belongs to its no button; showing it
  // here too would ask twice. The rated flag is left alone, so later levels may ask again.
  if (!PreRateMePopupEnabled()) HandlePlayerDidNotRateApp();
}

void RateMePopupManagerComponent::HandleRateMeRated() {
  PopupService::HidePopupWithName(RateMePopupController::kPopupName, false);
  RateMeService::PopupDismissed().Raise();
  LogManager::HandleRateUsAttempt(SaveFileAccessor::RateAttemptCount(), true);
  // Stored before the store page opens, so the answer is already recorded if the app does not come
  // back from there.
  SetDidRate(true);
  HandlePlayerDidRateApp();
}

void RateMePopupManagerComponent::HandlePlayerDidRateApp() {
  // Set before the page opens, so that OnApplicationPause can tell the return from the store from
  // any other return.
  m_waitingForStore = true;
  engine::UrlOpener::Open(VersionUpdatePopupController::StoreLink());
  StartRoutine(ShowAfterRatingDialog());
}

void RateMePopupManagerComponent::HandlePlayerDidNotRateApp() { StartRoutine(ShowAfterDecliningDialog()); }

engine::Routine RateMePopupManagerComponent::ShowAfterRatingDialog() {
  co_await engine::WaitForSeconds{kFollowUpDelaySeconds};
  engine::NativeDialog::Show({Localiser::Localise("yesrating.header"),
                              Localiser::Localise("yesrating.message"),
                              {{Localiser::Localise("yesrating.confirm"), nullptr}},
                              nullptr});
}

engine::Routine RateMePopupManagerComponent::ShowAfterDecliningDialog() {
  co_await engine::WaitForSeconds{kFollowUpDelaySeconds};
  engine::NativeDialog::Show({Localiser::Localise("norating.header"),
                              Localiser::Localise("norating.message"),
                              {{Localiser::Localise("norating.later"), nullptr},
                               {Localiser::Localise("norating.help"), [] { CustomerSupportLauncher::ShowEmail(); }}},
                              nullptr});
}

// Measures the time in the store as the gap between a pause and the next resume. Each pause
// overwrites the recorded time, so pauses unrelated to the store do no harm; their resumes stop at
// the m_waitingForStore check.
void RateMePopupManagerComponent::OnApplicationPause(bool paused) {
  if (!m_started) return;
  const auto now = engine::WallClock::Now();
  if (paused) {
    m_pausedAt = now;
    return;
  }
  if (!m_waitingForStore) return;
  // Without a recorded pause the time away is 0. After the clamp, 90 seconds are reported as 90,
  // two hours (7200) as 3600 and -30 as 0, so the narrowing to 32 bits cannot overflow.
  const auto away = m_pausedAt ? std::chrono::duration_cast<std::chrono::seconds>(now - *m_pausedAt).count() : 0;
  // A clock set back gives a negative time away.
  const auto seconds = static_cast<std::int32_t>(std::clamp<long long>(away, 0, kMaxSecondsAway));
  LogManager::HandleRateUsSuccess(SaveFileAccessor::RateAttemptCount(), seconds);
  m_pausedAt.reset();
  // Cleared so that one trip to the store is reported once, not at each later resume.
  m_waitingForStore = false;
}

}  // namespace yolkrise

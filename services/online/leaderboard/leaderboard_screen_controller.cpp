/*
 * Moves the leaderboard screen between loading, error and list by switching the spinner, the error
 * panel and the rank list. A fetch result comes in through HandleLeaderboardFetched, which either
 * enters the error state or starts a routine that fills and shows the list. m_showing holds that
 * one routine, which is stopped before another state is entered. The header hands a tab that was
 * switched on to the screen, which sets the period at the service.
 */
#include "services/online/leaderboard/leaderboard_screen_controller.hpp"

#include <utility>

#include "core/settings/prefs_wrapper.hpp"
#include "ui/popups/name_change_popup_utility.hpp"

namespace yolkrise {

namespace {

using vantrel::runtime::PrefsWrapper;

// The same numbers as the LeaderboardType members Daily, Weekly and All; the service takes and
// returns them as plain integers.
constexpr std::int32_t kDaily = 1;
constexpr std::int32_t kWeekly = 2;
constexpr std::int32_t kAllTime = 3;

// Adding and removing both build the handler here, so that the removal names the same method and
// object as the add.
LeaderboardRanksHandler FetchHandler(LeaderboardScreenController* screen) {
  return LeaderboardRanksHandler::Bind<&LeaderboardScreenController::HandleLeaderboardFetched>(screen);
}

}  // namespace

void LeaderboardScreenController::Awake() {
  if (engine::ui::Button* back = m_backButton.Get()) back->OnClick().AddListener([this] { OnBackButtonTap(); });
  if (engine::ui::Button* retry = m_retryButton.Get()) retry->OnClick().AddListener([this] { OnRetryFetchButtonTap(); });
}

void LeaderboardScreenController::OnEnable() {
  // On the first visit the flag is still unset, so nothing is fetched here; Start sets it and
  // HandlePlayerNameChanged does the fetch.
  if (PrefsWrapper::GetBool(kDidCheckKey)) Refresh();
  LeaderboardService::AddListenerToFetchEvent(FetchHandler(this));
  PlayerNameChangedEvent::AddObserver(NameObserver::Bind<&LeaderboardScreenController::HandlePlayerNameChanged>(this));
  m_listening = true;
}

void LeaderboardScreenController::Start() {
  if (PrefsWrapper::GetBool(kDidCheckKey)) return;
  // The first visit asks for a name first; the name's announcement brings the fetch.
  PrefsWrapper::SetBool(kDidCheckKey, true);
  // Saved before the popup opens, so the question counts as asked even if the game is closed while
  // the popup is up.
  PrefsWrapper::Save();
  if (LeaderboardRankListUIController* list = m_rankList.Get()) list->HideRankList();
  NameChangePopupUtility::ShowNameChangePopup();
}

void LeaderboardScreenController::OnDisable() {
  StopRoutine(m_showing);
  SetShown(m_errorPopup.Get(), false);
  SetShown(m_loadingSpinner.Get(), false);
  // Listeners are removed only if OnEnable added them, and the flag is cleared after, so adds and
  // removals stay paired.
  if (!m_listening) return;
  LeaderboardService::RemoveListenerToFetchEvent(FetchHandler(this));
  PlayerNameChangedEvent::RemoveObserver(NameObserver::Bind<&LeaderboardScreenController::HandlePlayerNameChanged>(this));
  m_listening = false;
}

void LeaderboardScreenController::SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void LeaderboardScreenController::Refresh() {
  LeaderboardService::RequestForLeaderboard(LeaderboardService::GetCurrentLeaderboardType());
  EnterLoadingState();
}

void LeaderboardScreenController::EnterLoadingState() {
  // A routine still filling rows for an earlier reply would otherwise go on to hide the spinner
  // and show its old list during the new fetch.
  StopRoutine(m_showing);
  if (LeaderboardRankListUIController* list = m_rankList.Get()) list->HideRankList();
  SetShown(m_loadingSpinner.Get(), true);
  SetShown(m_errorPopup.Get(), false);
}

void LeaderboardScreenController::EnterErrorState() {
  StopRoutine(m_showing);
  // The panel stands alone: no rows of an earlier period under it.
  if (LeaderboardRankListUIController* list = m_rankList.Get()) list->HideRankList();
  SetShown(m_loadingSpinner.Get(), false);
  SetShown(m_errorPopup.Get(), true);
}

// The spinner's active flag is itself the loading state, so there is no second flag to keep in
// step. Without a spinner set the answer is false, even during a fetch.
bool LeaderboardScreenController::IsLoading() const {
  const engine::GameObject* spinner = m_loadingSpinner.Get();
  return spinner && spinner->ActiveSelf();
}

bool LeaderboardScreenController::IsShowingError() const {
  const engine::GameObject* panel = m_errorPopup.Get();
  return panel && panel->ActiveSelf();
}

void LeaderboardScreenController::HandleLeaderboardFetched(const std::vector<LeaderboardRankData>* rows) {
  // Null and empty rows are treated alike: both end in the error panel.
  if (!rows || rows->empty()) {
    EnterErrorState();
    return;
  }
  StopRoutine(m_showing);
  m_showing = StartRoutine(ShowUIOnSuccessfulFetch(*rows));
}

// The rows are taken by value because the routine runs on over later frames, while the handler
// only borrowed the caller's vector.
engine::Routine LeaderboardScreenController::ShowUIOnSuccessfulFetch(std::vector<LeaderboardRankData> rows) {
  SetShown(m_errorPopup.Get(), false);
  LeaderboardRankListUIController* list = m_rankList.Get();
  if (!list) co_return;
  // The rows are filled while the list is still hidden behind the spinner. The list is shown next,
  // and the avatars load last, so the ranking can be read before they are in.
  co_await list->LoadRankContents(std::move(rows));
  SetShown(m_loadingSpinner.Get(), false);
  list->ShowRankList();
  co_await list->LoadPlayerAvatars();
}

void LeaderboardScreenController::ChoosePeriod(std::int32_t period) {
  // Choosing the period already set does nothing, so the rows on screen stay. Unlike Refresh, this
  // method sends no request itself; setting the type is its one change at the service.
  if (period == LeaderboardService::GetCurrentLeaderboardType()) return;
  LeaderboardService::SetCurrentLeaderboardType(period);
  EnterLoadingState();
}

void LeaderboardScreenController::OnDailyRankingButtonTap() { ChoosePeriod(kDaily); }
void LeaderboardScreenController::OnWeeklyRankingButtonTap() { ChoosePeriod(kWeekly); }
void LeaderboardScreenController::OnAllTimeRankingButtonTap() { ChoosePeriod(kAllTime); }

void LeaderboardScreenController::OnBackButtonTap() { BackButtonTapped().Raise(); }

void LeaderboardScreenController::HandlePlayerNameChanged(const PlayerNameChangedEvent&) { Refresh(); }

void LeaderboardHeaderUIController::Start() {
  ToggleComponent* toggles[] = {m_daily.Get(), m_weekly.Get(), m_allTime.Get()};
  for (ToggleComponent* toggle : toggles) {
    if (!toggle) continue;
    // Group and listener are in place before a tab is switched on below. Should that switch reach
    // HandleToggle, ChoosePeriod returns early, as the period is already the current one.
    toggle->SetToggleGroup(m_toggleGroup.Get());
    toggle->OnToggleValueChanged().Add([this](ToggleComponent& changed, bool on) { HandleToggle(changed, on); });
  }
  const std::int32_t period = LeaderboardService::GetCurrentLeaderboardType();
  // Period 3 picks the all-time tab, 2 the weekly and 1 the daily; with another number no tab is
  // switched on.
  ToggleComponent* current = period == kAllTime ? m_allTime.Get() : period == kWeekly ? m_weekly.Get()
                                                               : period == kDaily ? m_daily.Get() : nullptr;
  if (current) current->SetIsOn(true);
}

void LeaderboardHeaderUIController::HandleToggle(ToggleComponent& toggle, bool on) {
  LeaderboardScreenController* screen = m_screen.Get();
  // A tab going off is ignored, so that changing tabs chooses one period, that of the tab going
  // on.
  if (!on || !screen) return;
  if (&toggle == m_daily.Get()) screen->OnDailyRankingButtonTap();
  if (&toggle == m_weekly.Get()) screen->OnWeeklyRankingButtonTap();
  if (&toggle == m_allTime.Get()) screen->OnAllTimeRankingButtonTap();
}

}  // namespace yolkrise

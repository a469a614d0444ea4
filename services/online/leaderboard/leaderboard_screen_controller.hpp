#pragma once

#include <cstdint>
#include <vector>

#include "core/facades/leaderboard_service.hpp"
#include "core/observing/message.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle_group.hpp"
#include "gameplay/screens/leaderboard_ui_controller.hpp"
#include "services/online/leaderboard/leaderboard_rank_list_ui_controller.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/popups/player_name_changed_event.hpp"

namespace yolkrise {

/// The leaderboard screen of the game scene: the period tabs, the ranking with the player's
/// row pinned apart, a spinner while a fetch runs and an error panel with a retry button when
/// it fails or comes back empty. The first visit asks for the player's name over a hidden
/// list and fetches once the name is announced; later visits fetch on opening.
class LeaderboardScreenController : public LeaderboardUIController {
  ENGINE_COMPONENT("LeaderboardScreenController")
 public:
  /// Set once the player has seen the screen (and been asked for a name).
  static constexpr const char* kDidCheckKey = "didCheckedLeaderboard";

  void Refresh();
  void HandleLeaderboardFetched(const std::vector<LeaderboardRankData>* rows);
  engine::Routine ShowUIOnSuccessfulFetch(std::vector<LeaderboardRankData> rows);
  void OnDailyRankingButtonTap();
  void OnWeeklyRankingButtonTap();
  void OnAllTimeRankingButtonTap();
  void OnRetryFetchButtonTap() { Refresh(); }
  void OnBackButtonTap();

  bool IsLoading() const;
  bool IsShowingError() const;
  LeaderboardRankListUIController* RankList() const { return m_rankList.Get(); }

  template <class V>
  friend void Fields(V& v, LeaderboardScreenController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_LoadingSpinner", c.m_loadingSpinner);
    v("_ErrorPopup", c.m_errorPopup);
    v("_RankListUIController", c.m_rankList);
    v("_BackButton", c.m_backButton);
    v("_RetryButton", c.m_retryButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  using NameObserver = vantrel::observing::Observer<PlayerNameChangedEvent>;
  void ChoosePeriod(std::int32_t period);
  void EnterLoadingState();
  void EnterErrorState();
  void HandlePlayerNameChanged(const PlayerNameChangedEvent& message);
  static void SetShown(engine::GameObject* object, bool shown);

  engine::Ref<engine::GameObject> m_loadingSpinner;
  engine::Ref<engine::GameObject> m_errorPopup;
  engine::Ref<LeaderboardRankListUIController> m_rankList;
  engine::Ref<engine::ui::Button> m_backButton;
  engine::Ref<engine::ui::Button> m_retryButton;
  engine::RoutineHandle m_showing;
  bool m_listening = false;
};

/// The period tabs: put into one group on the first frame, the current period's switched on;
/// a tab switched on asks the screen for its period.
class LeaderboardHeaderUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LeaderboardHeaderUIController")
 public:
  template <class V>
  friend void Fields(V& v, LeaderboardHeaderUIController& c) {
    v("_ToggleGroup", c.m_toggleGroup);
    v("_DailyToggle", c.m_daily);
    v("_WeeklyToggle", c.m_weekly);
    v("_AllTimeToggle", c.m_allTime);
    v("_Screen", c.m_screen);
  }

 protected:
  void Start() override;

 private:
  void HandleToggle(ToggleComponent& toggle, bool on);

  engine::Ref<engine::ui::ToggleGroup> m_toggleGroup;
  engine::Ref<ToggleComponent> m_daily, m_weekly, m_allTime;
  engine::Ref<LeaderboardScreenController> m_screen;
};

}  // namespace yolkrise

#pragma once

#include <cstdint>
#include <vector>

#include "core/facades/leaderboard_rank_utility.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "services/online/leaderboard/leaderboard_item_ui_controller.hpp"
#include "services/online/leaderboard/leaderboard_player_rank_item.hpp"

namespace yolkrise {

/// The ranking list: the first place's panel, then one row per place made from the template
/// on first use and kept for the next load, up to the configured maximum count; the player's
/// own row pinned apart. Skin icons fill in one row a frame, top to bottom.
class LeaderboardRankListUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LeaderboardRankListUIController")
 public:
  /// The count of rows shown when the configuration gives none that can be used.
  static constexpr std::int32_t kDefaultMaxEntries = 50;

  void ShowRankList();
  void HideRankList();
  bool IsRankListShown() const;
  /// Fills the rows; at most the maximum entry count of them show.
  engine::Routine LoadRankContents(std::vector<LeaderboardRankData> rows);
  engine::Routine LoadPlayerAvatars();
  engine::Routine LoadRankItemDisplays();
  void UnloadAllItemDisplays();

  /// The configured maximum, read on first use; 0 or less gives the default, logged.
  std::int32_t MaxEntries();
  /// Row slots as made so far (the top item first); empty slots are null.
  std::vector<LeaderboardItemUIController*> Slots() const;
  LeaderboardPlayerRankItemController* PlayerItem() const { return m_playerItem.Get(); }

  template <class V>
  friend void Fields(V& v, LeaderboardRankListUIController& c) {
    v("_CanvasGroup", c.m_canvasGroup);
    v("_RankListContent", c.m_content);
    v("_TopItem", c.m_topItem);
    v("_PlayerItem", c.m_playerItem);
    v("_ItemTemplate", c.m_itemTemplate);
    v("_ScrollRect", c.m_scrollRect);
    v("_TopItemHeight", c.m_topItemHeight);
    v("_RowHeight", c.m_rowHeight);
  }

 private:
  void ShowList(bool shown);
  LeaderboardItemUIController* MakeRow(std::size_t index);
  void SizeContent(std::size_t rows);
  void EnsureSlots();

  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::ui::RectTransform> m_content;
  engine::Ref<LeaderboardItemUIController> m_topItem;
  engine::Ref<LeaderboardPlayerRankItemController> m_playerItem;
  engine::Ref<LeaderboardItemUIController> m_itemTemplate;
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;
  float m_topItemHeight = 120.0f;  // the first place's panel, at the top of the content
  float m_rowHeight = 84.0f;       // each further row under it
  std::vector<engine::Ref<LeaderboardItemUIController>> m_slots;
  std::int32_t m_maxEntries = 0;
};

/// The first place's panel, shown and hidden by its canvas group's opacity; without a group
/// set, the one on its own object.
class LeaderboardTopRankController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LeaderboardTopRankController")
 public:
  void ShowTopRank();
  void HideTopRank();

  template <class V>
  friend void Fields(V& v, LeaderboardTopRankController& c) {
    v("_CanvasGroup", c.m_canvasGroup);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
};

/// The screen's fixed texts: the three tabs, the fetch error and the retry button.
class LeaderboardLocalizationComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LeaderboardLocalizationComponent")
 public:
  static constexpr const char* kDailyKey = "leaderboard.tab_daily";
  static constexpr const char* kWeeklyKey = "leaderboard.tab_weekly";
  static constexpr const char* kAllTimeKey = "leaderboard.tab_all";
  static constexpr const char* kFetchErrorKey = "leaderboard.fetch_error";
  static constexpr const char* kRetryKey = "leaderboard.retry_text";

  template <class V>
  friend void Fields(V& v, LeaderboardLocalizationComponent& c) {
    v("_DailyButtonText", c.m_daily);
    v("_WeeklyButtonText", c.m_weekly);
    v("_AllTimeButtonText", c.m_allTime);
    v("_FetchErrorMessageText", c.m_fetchError);
    v("_RetryButtonText", c.m_retry);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<BaseTextComponent> m_daily, m_weekly, m_allTime, m_fetchError, m_retry;
};

}  // namespace yolkrise

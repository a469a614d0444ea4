/*
 * Lays out the ranking from a set of rows and then loads the skin icons one by one.
 * LoadRankContents hides the previous board, fills the player's own row and takes one slot per
 * entry, making a row only where the slot is still empty. LoadPlayerAvatars belongs after it,
 * because it loads icons only for rows that are active by then. Made rows stay in m_slots and are
 * reused by the next board. Two small classes beside the list fade the top-rank panel and set the
 * screen's fixed texts.
 */
#include "services/online/leaderboard/leaderboard_rank_list_ui_controller.hpp"

#include <algorithm>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/instantiate.hpp"

namespace yolkrise {

void LeaderboardRankListUIController::ShowRankList() { ShowList(true); }

void LeaderboardRankListUIController::HideRankList() { ShowList(false); }

void LeaderboardRankListUIController::ShowList(bool shown) {
  engine::ui::CanvasGroup* group = m_canvasGroup.Get();
  if (!group) return;
  // The list is hidden by its alpha while its object stays active, and IsRankListShown reads that
  // same alpha back.
  group->SetAlpha(shown ? 1.0f : 0.0f);
  // A hidden list takes no taps: its share button must not share what is no longer shown.
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}

bool LeaderboardRankListUIController::IsRankListShown() const {
  const engine::ui::CanvasGroup* group = m_canvasGroup.Get();
  return group && group->Alpha() > 0.0f;
}

std::int32_t LeaderboardRankListUIController::MaxEntries() {
  // Zero means not determined yet. The result is kept, so the configuration is read once and the
  // warning below appears at most once per list.
  if (m_maxEntries != 0) return m_maxEntries;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t configured = config ? config->GameConfig.MaxLeaderboardEntries : 0;
  if (configured > 0) {
    m_maxEntries = configured;
  } else {
    // No slots at all, or a negative count of them, would leave the board blank for good.
    engine::Log::Warning("Leaderboard: MaxLeaderboardEntries is " + std::to_string(configured) + "; showing " +
                         std::to_string(kDefaultMaxEntries) + " rows");
    m_maxEntries = kDefaultMaxEntries;
  }
  return m_maxEntries;
}

void LeaderboardRankListUIController::EnsureSlots() {
  // Slots begin as empty references and are filled as boards need them. MaxEntries is at least 1,
  // so slot 0 exists afterwards.
  if (m_slots.empty()) m_slots.resize(static_cast<std::size_t>(MaxEntries()));
}

std::vector<LeaderboardItemUIController*> LeaderboardRankListUIController::Slots() const {
  std::vector<LeaderboardItemUIController*> slots;
  slots.reserve(m_slots.size());
  // The list can contain null, for slots whose row has not been made yet.
  for (const auto& slot : m_slots) slots.push_back(slot.Get());
  return slots;
}

void LeaderboardRankListUIController::UnloadAllItemDisplays() {
  if (LeaderboardPlayerRankItemController* player = m_playerItem.Get()) player->HidePlayerRankItem();
  for (const auto& slot : m_slots) {
    if (LeaderboardItemUIController* row = slot.Get()) {
      // Resetting here makes a reused row come back with its spinner instead of the icon of the
      // player it showed before.
      row->ResetUI();
      row->GetGameObject().SetActive(false);
    }
  }
}

LeaderboardItemUIController* LeaderboardRankListUIController::MakeRow(std::size_t index) {
  LeaderboardItemUIController* original = m_itemTemplate.Get();
  engine::ui::RectTransform* content = m_content.Get();
  // A null result makes the caller leave out that place and go on with the next.
  if (!original || !content) return nullptr;
  engine::GameObject* made = engine::Instantiate(original->GetGameObject(), &content->GetGameObject().GetTransform());
  auto* row = made ? made->GetComponent<LeaderboardItemUIController>() : nullptr;
  if (!row) return nullptr;
  made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Under the first place's panel, one row height each, from the top of the content.
  if (auto* rect = made->GetComponent<engine::ui::RectTransform>()) {
    // With a top panel of 200 and rows of 100, index 1 starts at 200 and its position is -250;
    // index 2 starts at 300 and gets -350. The half row puts the position at the row's middle.
    const float top = m_topItemHeight + m_rowHeight * (static_cast<float>(index) - 1.0f);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -(top + m_rowHeight * 0.5f)});
  }
  return row;
}

void LeaderboardRankListUIController::SizeContent(std::size_t rows) {
  engine::ui::RectTransform* content = m_content.Get();
  // Zero rows leave the height as it was; the check also keeps the unsigned rows - 1 below from
  // wrapping round.
  if (!content || rows == 0) return;
  // With the same 200 and 100, five rows give 200 + 4 * 100 = 600, which is where the row at index
  // 4 ends.
  const float height = m_topItemHeight + m_rowHeight * static_cast<float>(rows - 1);
  content->SetSizeDelta({content->SizeDelta().x, height});
}

// The rows are taken by value so that the routine owns them however late it runs; the manager's
// own rows may be replaced in the meantime.
engine::Routine LeaderboardRankListUIController::LoadRankContents(std::vector<LeaderboardRankData> rows) {
  UnloadAllItemDisplays();
  LeaderboardPlayerRankItemController* player = m_playerItem.Get();
  // For an empty board the player's row stays hidden, as UnloadAllItemDisplays left it.
  if (!rows.empty() && player) {
    // A null pointer passed on here makes LeaderboardPlayerRankItemUIController show its unranked
    // row.
    player->SetRankData(LeaderboardRankUtility::FindMyRankData(rows));
    player->ShowPlayerRankItem();
  }
  EnsureSlots();
  // Rows beyond the slots are not shown: 150 rows with 100 slots give 100 entries.
  const std::size_t count = std::min(rows.size(), m_slots.size());
  for (std::size_t i = 0; i < count; ++i) {
    // First place uses the scene's own top item; a copy of the template is made for it only if
    // that item is not assigned.
    if (i == 0 && !m_slots[0].Get()) m_slots[0] = m_topItem;
    LeaderboardItemUIController* row = m_slots[i].Get();
    if (!row) {
      row = MakeRow(i);
      // The slot stays empty, so the next board tries to make this row again.
      if (!row) continue;
      m_slots[i] = engine::Ref<LeaderboardItemUIController>(row);
    }
    row->SetRankData(&rows[i]);
    row->GetGameObject().SetActive(true);
  }
  SizeContent(count);
  if (rows.empty()) co_return;
  co_await engine::WaitForEndOfFrame();
  // Back to the top, the first place in view.
  if (engine::ui::RectTransform* content = m_content.Get())
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
}

engine::Routine LeaderboardRankListUIController::LoadPlayerAvatars() {
  if (LeaderboardPlayerRankItemController* player = m_playerItem.Get()) co_await player->LoadPlayerRankSkinDisplay();
  co_await LoadRankItemDisplays();
}

engine::Routine LeaderboardRankListUIController::LoadRankItemDisplays() {
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    // The slot is looked up afresh on every turn, since a new board may have been loaded while the
    // routine was waiting.
    LeaderboardItemUIController* row = m_slots[i].Get();
    if (row && row->GetGameObject().ActiveSelf()) {
      co_await row->LoadSkinDisplay();
    } else {
      // Unused slots also take a frame, so a row that a later board switches on further down can
      // still be reached by this pass.
      co_await engine::NextFrame();
    }
  }
}

void LeaderboardTopRankController::Awake() {
  // A group assigned in the scene takes precedence; otherwise the one on this object is used, and
  // if there is none, showing and hiding do nothing.
  if (!m_canvasGroup.Get()) m_canvasGroup = engine::Ref<engine::ui::CanvasGroup>(GetGameObject().GetComponent<engine::ui::CanvasGroup>());
}

void LeaderboardTopRankController::ShowTopRank() {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(1.0f);
}

void LeaderboardTopRankController::HideTopRank() {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

void LeaderboardLocalizationComponent::Start() {
  // Each label is paired with its key, so a further text needs just one more pair; labels a screen
  // leaves out are skipped.
  const std::pair<BaseTextComponent*, const char*> texts[] = {
      {m_daily.Get(), kDailyKey}, {m_weekly.Get(), kWeeklyKey}, {m_allTime.Get(), kAllTimeKey},
      {m_fetchError.Get(), kFetchErrorKey}, {m_retry.Get(), kRetryKey}};
  for (const auto& [text, key] : texts)
    if (text) text->SetLocalisedTextFormat(key, {});
}

}  // namespace yolkrise

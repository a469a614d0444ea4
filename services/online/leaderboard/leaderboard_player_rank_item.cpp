/*
 * Shows the player's own row and forwards a screen's calls to it. Where the base row ignores a
 * null pointer, this one builds an unranked row for the current period, so there is always
 * something to show. The share button passes on the texts of the labels rather than the stored
 * data.
 */
#include "services/online/leaderboard/leaderboard_player_rank_item.hpp"

#include <string>

#include "core/facades/leaderboard_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/score/score_utility.hpp"

namespace yolkrise {

namespace {
// These have to match the numbers GetCurrentLeaderboardType returns. The week, 2, needs no
// constant because it keeps the defaults of UnrankedRow.
constexpr std::int32_t kDailyPeriod = 1;
constexpr std::int32_t kAllTimePeriod = 3;
}  // namespace

void LeaderboardPlayerRankItemUIController::Awake() {
  if (engine::ui::Button* button = m_shareButton.Get()) button->OnClick().AddListener([this] { OnShareButtonTap(); });
}

void LeaderboardPlayerRankItemUIController::Start() {
  // The override replaces the base version, so it has to call it to get the preview and spinner
  // into their first state.
  LeaderboardItemUIController::Start();
  if (BaseTextComponent* text = m_shareButtonText.Get()) text->SetLocalisedTextFormat(kShareTextKey, {});
}

LeaderboardRankData LeaderboardPlayerRankItemUIController::UnrankedRow(std::int32_t period) {
  LeaderboardRankData row;
  row.UserID = LeaderboardRankUtility::DeviceUserID();
  row.Place = "-";
  row.PlayerScore = "-";
  if (period == kAllTimePeriod) {
    const ScoreData* classic = ScoreUtility::ClassicScore();
    // Without classic score data the row shows "0", not "-".
    row.PlayerScore = std::to_string(classic ? classic->HighScore() : 0);
    row.Place = kUnrankedPlace;
  } else if (period == kDailyPeriod) {
    row.PlayerScore = std::to_string(LeaderboardService::GetPlayerDailyHighScore());
    row.Place = kUnrankedPlace;
  }
  return row;
}

void LeaderboardPlayerRankItemUIController::SetRankData(const LeaderboardRankData* row) {
  // A copy is stored either way, so RankData holds a value after any call.
  m_rankData = row ? *row : UnrankedRow(LeaderboardService::GetCurrentLeaderboardType());
  // The player's own row: always the current name and skin, and the place as it is ("1"
  // too, without the first place's wording).
  ShowOwnOrRowIdentity(*m_rankData, true);
  SetPlayerRank(m_rankData->Place);
}

void LeaderboardPlayerRankItemUIController::OnShareButtonTap() {
  // Reads the labels, so what is shared is what the player sees, including "500+" or "-".
  GameFlowManager::HandleShareLeaderboardScore(PlayerRank(), PlayerScore());
}

void LeaderboardPlayerRankItemController::SetRankData(const LeaderboardRankData* row) {
  if (LeaderboardItemUIController* item = m_item.Get()) item->SetRankData(row);
}

void LeaderboardPlayerRankItemController::ShowPlayerRankItem() {
  if (LeaderboardItemUIController* item = m_item.Get()) item->GetGameObject().SetActive(true);
}

void LeaderboardPlayerRankItemController::HidePlayerRankItem() {
  if (LeaderboardItemUIController* item = m_item.Get()) item->GetGameObject().SetActive(false);
}

engine::Routine LeaderboardPlayerRankItemController::LoadPlayerRankSkinDisplay() {
  // Without a row the routine ends at once, without waiting a frame.
  if (LeaderboardItemUIController* item = m_item.Get()) co_await item->LoadSkinDisplay();
}

}  // namespace yolkrise

/*
 * Fills one leaderboard row from its data and switches the row between a spinner and the skin
 * icon. SetRankData stores the row, writes the labels and keeps the skin key but loads no icon;
 * LoadSkinDisplay later draws whatever key is stored by then, so the data has to be set first. The
 * m_skinLoaded flag ties loading to Start, and ResetUI clears it when the row is to be used again.
 * Labels, preview and spinner may each be unassigned, and that part is then skipped.
 */
#include "services/online/leaderboard/leaderboard_item_ui_controller.hpp"

#include "core/facades/forbidden_words_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

void LeaderboardItemUIController::Start() {
  if (m_skinLoaded) return;
  ShowPreview(false);
  if (m_showSpinnerOnStart) {
    if (engine::GameObject* spinner = m_spinner.Get()) spinner->SetActive(true);
  }
}

void LeaderboardItemUIController::SetRankData(const LeaderboardRankData* row) {
  if (!row) return;
  m_rankData = *row;
  // The place is compared as text, so exactly "1" gets the localised wording; "2" or "-" is
  // written as it stands.
  if (row->Place == "1") {
    if (BaseTextComponent* label = m_rankLabel.Get())
      label->SetLocalisedTextFormat(kPlayerRankKey, {engine::text::FormatArg{row->Place}});
  } else {
    SetPlayerRank(row->Place);
  }
  const bool own = LeaderboardRankUtility::IsSameUser(row->UserID, LeaderboardRankUtility::DeviceUserID());
  ShowOwnOrRowIdentity(*row, own);
}

void LeaderboardItemUIController::ShowOwnOrRowIdentity(const LeaderboardRankData& row, bool own) {
  if (own) {
    m_playerSkinKey = SaveFileAccessor::CurrentPlayerSkinKey();
    SetPlayerName(SaveFileAccessor::PlayerName());
  } else {
    m_playerSkinKey = row.PlayerSkinKey;
    SetPlayerName(row.PlayerName);
  }
  // The score comes from the row in both cases; for the player's own row only the name and skin
  // key switch to the save.
  SetPlayerScore(row.PlayerScore);
}

engine::Routine LeaderboardItemUIController::LoadSkinDisplay() {
  m_skinLoaded = true;
  ShowPreview(true);
  if (SkinPreviewImageComponent* preview = m_skinPreview.Get()) preview->ShowPlayerSkinIcon(m_playerSkinKey);
  if (engine::GameObject* spinner = m_spinner.Get()) spinner->SetActive(false);
  // A caller that awaits one row after another therefore loads at most one icon per frame.
  co_await engine::NextFrame();
}

void LeaderboardItemUIController::ResetUI() {
  m_skinLoaded = false;
  ShowPreview(false);
  if (engine::GameObject* spinner = m_spinner.Get()) spinner->SetActive(true);
}

void LeaderboardItemUIController::ShowPreview(bool shown) {
  if (SkinPreviewImageComponent* preview = m_skinPreview.Get()) preview->GetGameObject().SetActive(shown);
}

bool LeaderboardItemUIController::IsSkinShown() const {
  const SkinPreviewImageComponent* preview = m_skinPreview.Get();
  return preview && preview->GetGameObject().ActiveSelf();
}

void LeaderboardItemUIController::Write(BaseTextComponent* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

std::string LeaderboardItemUIController::Read(const BaseTextComponent* label) { return label ? label->Text() : std::string(); }

std::string LeaderboardItemUIController::PlayerRank() const { return Read(m_rankLabel.Get()); }
void LeaderboardItemUIController::SetPlayerRank(std::string text) { Write(m_rankLabel.Get(), std::move(text)); }
std::string LeaderboardItemUIController::PlayerName() const { return Read(m_nameLabel.Get()); }
std::string LeaderboardItemUIController::PlayerScore() const { return Read(m_scoreLabel.Get()); }
void LeaderboardItemUIController::SetPlayerScore(std::string text) { Write(m_scoreLabel.Get(), std::move(text)); }

void LeaderboardItemUIController::SetPlayerName(const std::string& name) {
  // Only the label gets the fallback; the name kept in m_rankData is unchanged.
  const bool hidden = name.empty() || ForbiddenWordsUtility::HasForbiddenWords(name, ForbiddenWordsMode::Strict);
  Write(m_nameLabel.Get(), hidden ? std::string(kFallbackName) : name);
}

}  // namespace yolkrise

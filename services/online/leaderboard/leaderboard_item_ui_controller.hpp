#pragma once

#include <optional>
#include <string>

#include "core/facades/leaderboard_rank_utility.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// One row of the leaderboard: place, name, score and the skin icon, with a spinner where the
/// icon will be until it has loaded. The player's own row (matched by device identifier,
/// ignoring ASCII case) shows the current name and skin rather than what the backend last saw.
class LeaderboardItemUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LeaderboardItemUIController")
 public:
  static constexpr const char* kPlayerRankKey = "leaderboard.player_rank";
  /// Shown for a name that is missing, empty or forbidden.
  static constexpr const char* kFallbackName = "Player";

  /// Shows the row; none changes nothing.
  virtual void SetRankData(const LeaderboardRankData* row);
  /// Puts the skin icon up in place of the spinner, then waits a frame.
  engine::Routine LoadSkinDisplay();
  /// Back to the state before the icon loaded: preview hidden, spinner shown.
  void ResetUI();

  std::string PlayerRank() const;
  void SetPlayerRank(std::string text);
  std::string PlayerName() const;
  /// Screens the name: missing, empty or forbidden (strict) shows "Player".
  void SetPlayerName(const std::string& name);
  std::string PlayerScore() const;
  void SetPlayerScore(std::string text);
  const std::string& PlayerSkinKey() const { return m_playerSkinKey; }
  void SetPlayerSkinKey(std::string key) { m_playerSkinKey = std::move(key); }
  const std::optional<LeaderboardRankData>& RankData() const { return m_rankData; }
  bool IsSkinShown() const;
  const SkinPreviewImageComponent* SkinPreview() const { return m_skinPreview.Get(); }

  template <class V>
  friend void Fields(V& v, LeaderboardItemUIController& c) {
    v("_PlayerRankNumberLabel", c.m_rankLabel);
    v("_PlayerNameLabel", c.m_nameLabel);
    v("_PlayerScoreLabel", c.m_scoreLabel);
    v("_PlayerSkinKey", c.m_playerSkinKey);
    v("_SkinPreview", c.m_skinPreview);
    v("_Spinner", c.m_spinner);
    v("_ShowSpinnerOnStart", c.m_showSpinnerOnStart);
  }

 protected:
  void Start() override;
  /// The name, skin and score every row takes from the row, the player's own from the save.
  void ShowOwnOrRowIdentity(const LeaderboardRankData& row, bool own);
  static void Write(BaseTextComponent* label, std::string text);
  static std::string Read(const BaseTextComponent* label);

  engine::Ref<BaseTextComponent> m_rankLabel;
  engine::Ref<BaseTextComponent> m_nameLabel;
  engine::Ref<BaseTextComponent> m_scoreLabel;
  std::string m_playerSkinKey;
  engine::Ref<SkinPreviewImageComponent> m_skinPreview;
  engine::Ref<engine::GameObject> m_spinner;
  bool m_showSpinnerOnStart = true;
  std::optional<LeaderboardRankData> m_rankData;

 private:
  void ShowPreview(bool shown);
  bool m_skinLoaded = false;  // the icon came before the first frame: the first frame keeps it
};

}  // namespace yolkrise

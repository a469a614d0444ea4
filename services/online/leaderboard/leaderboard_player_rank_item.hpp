#pragma once

#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "services/online/leaderboard/leaderboard_item_ui_controller.hpp"

namespace yolkrise {

/// The player's own row, pinned under the list: the player's place when the board holds
/// them, else an unranked row for the period ("500+" with the day's or the all-time best,
/// "-" and "-" for the week), always with the current name and skin, and a share button.
class LeaderboardPlayerRankItemUIController : public LeaderboardItemUIController {
  ENGINE_COMPONENT("LeaderboardPlayerRankItemUIController")
 public:
  static constexpr const char* kShareTextKey = "leaderboard.share_text";
  static constexpr const char* kUnrankedPlace = "500+";

  /// The row, or none for the unranked row of the current period.
  void SetRankData(const LeaderboardRankData* row) override;
  /// Hands the shown score and place to the share screen.
  void OnShareButtonTap();
  /// The unranked row the player's row shows for a period (1 day, 2 week, 3 all time).
  static LeaderboardRankData UnrankedRow(std::int32_t period);

  template <class V>
  friend void Fields(V& v, LeaderboardPlayerRankItemUIController& c) {
    Fields(v, static_cast<LeaderboardItemUIController&>(c));
    v("_ShareButtonText", c.m_shareButtonText);
    v("_ShareButton", c.m_shareButton);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<BaseTextComponent> m_shareButtonText;
  engine::Ref<engine::ui::Button> m_shareButton;
};

/// Holds the player's row, which a screen may leave out: every call does nothing then.
class LeaderboardPlayerRankItemController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LeaderboardPlayerRankItemController")
 public:
  void SetRankData(const LeaderboardRankData* row);
  void ShowPlayerRankItem();
  void HidePlayerRankItem();
  engine::Routine LoadPlayerRankSkinDisplay();
  LeaderboardItemUIController* Item() const { return m_item.Get(); }

  template <class V>
  friend void Fields(V& v, LeaderboardPlayerRankItemController& c) {
    v("_Item", c.m_item);
  }

 private:
  engine::Ref<LeaderboardItemUIController> m_item;
};

}  // namespace yolkrise

#pragma once

#include <optional>
#include <string>

#include "core/runtime/chain_handler.hpp"
#include "gameplay/game_state/game_type.hpp"

namespace yolkrise {

/// The last step of the post-game chain: back on the title after a challenge game, it invites
/// the player into the challenge again (the daily challenge's popup, or the buddy-rescue
/// event's), then hands on a frame later.
class PostGameChallengePopupHandler final : public vantrel::runtime::ChainHandler {
 public:
  static constexpr const char* kDailyChallengePopup = "DailyChallenge";
  static constexpr const char* kBuddyRescuePopup = "LiveEventBuddyRescue";

  /// `skip`: coins of a reward are still to fly on the title; nothing is shown then.
  explicit PostGameChallengePopupHandler(bool skip) : m_skip(skip) {}
  engine::Routine Handle() override;

  /// The popup due after a game of that type as the player stands now; none for nothing.
  static std::optional<std::string> PopupAfter(GameType previous, bool skip);

 private:
  bool m_skip;
};

}  // namespace yolkrise

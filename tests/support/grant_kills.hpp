#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace yolkrise::testing {

class GameSession;
class StandInBackend;

/// What the kill run counts of a player's data, each read from what the game loaded.
enum GrantHolding : std::size_t {
  kHeldCoins,
  kHeldCredits,         // backend credits marked as applied
  kHeldFurnitureSteps,  // the interior's furniture steps bought, all rooms together
  kHeldRoomsDone,       // rooms with every piece bought
  kHeldKeys,            // daily-challenge keys collected
  kHeldKeyRequirement,  // the keys the current buddy asks for: it rises with each buddy rescued
  kHeldMissionsDone,    // live-event missions finished
  kHeldSkins,           // player skins unlocked
  kHeldCount
};
using GrantHoldings = std::array<std::int32_t, kHeldCount>;
const char* GrantHoldingName(std::size_t holding);

/// One kind of grant of what a player is paid or pays for, as the game makes it. The kill
/// run cycles through the kinds; a new kind is one more row of `GrantKinds()`.
struct GrantKind {
  std::string name;
  /// In the running game, just before the grant: waits for what the grant needs and says
  /// what it changes (a spend is negative; for a drawn grant, the most it may change).
  std::function<GrantHoldings(GameSession& game, int grant)> expect;
  /// Makes grant number `grant` in the running game, and steps until the game is done with it.
  std::function<void(GameSession& game, int grant)> make;
  /// The store confirms it as the purchase of remove-ads.
  bool removesAds = false;
  /// Pays what a draw gives, from nothing up to what `expect` says.
  bool drawn = false;
  /// For grants that their sender makes again at each start until the game has them (the
  /// backend resends a credit until it is claimed). Such a grant under way at a kill must be
  /// there exactly once after the next start, never missing and never twice. The others may
  /// be there whole or not at all, never in part.
  bool resent = false;
  /// In the test's process: tells the sender (the stand-in backend) the grants of this kind
  /// made so far, this one included, before the game asks for them.
  std::function<void(StandInBackend& backend, const std::vector<int>& made)> send;
};

/// The level-end video bonus, a live-event mission's skin or coins, a coin credit through the
/// stand-in backend, remove-ads through the store, a slot-machine spin, the interior's video
/// coins, a furniture step bought with coins (the room completed with its last), a
/// daily-challenge key (a buddy rescued), a restore of the purchases and a queued error report.
const std::vector<GrantKind>& GrantKinds();

/// What a kill run did.
struct GrantKillFigures {
  int kills = 0;
  int grants = 0;  // grants completed
  int players = 0;  // fresh data folders
  int roomsDone = 0;   // rooms completed, all players together, as the last starts showed
  int buddiesRescued = 0;
  int missionsDone = 0;
  int reportsSent = 0;  // error reports the stand-in received
  int eventSkins = 0;   // the live event's skin won through its mission
  std::map<std::string, int> changedBy;  // grants done that changed what the player holds, by kind
};

/// The test the kill run starts its children with (a fresh process of the test binary each):
/// it calls `RunGrantKillChild`.
inline constexpr const char* kGrantKillChildTest = "DISABLED_GrantKillChild.PlaysGrantAfterGrantUntilKilled";
/// In a child of the kill run: plays as the run's process asked, until killed. Run by hand,
/// it skips.
void RunGrantKillChild();

/// Runs the game in child processes that make grant after grant, each child killed with
/// SIGKILL at a random moment, `kills` times; a new player (fresh data) every
/// `killsPerPlayer` kills. After each kill the next start must hold every completed grant
/// exactly once (a grant under way: once or, when nothing resends it, whole or not at all)
/// and remove-ads once the store confirmed it. Failures are reported through GoogleTest.
GrantKillFigures RunGrantKills(int kills, int killsPerPlayer, unsigned seed);

}  // namespace yolkrise::testing

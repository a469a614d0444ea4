#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace yolkrise::testing {

/// One kind of grant of what a player is paid or pays for, as the game makes it. The kill
/// run cycles through the kinds; a new kind is one more row of `GrantKinds()`.
struct GrantKind {
  std::string name;
  /// Coins the grant adds (its amount may depend on the grant's number); for a drawn grant,
  /// the most it may add.
  std::function<std::int32_t(int grant)> coins;
  /// The store confirms it as the purchase of remove-ads.
  bool removesAds = false;
  /// For grants that their sender makes again at each start until the game has them (the
  /// backend resends a credit until it is claimed): sends again the grants of this kind made
  /// so far. Such a grant under way at a kill must be there exactly once after the next start,
  /// never missing and never twice. None for the others.
  std::function<void(const std::vector<int>& made)> resend;
  /// Makes grant number `grant` in the running game; `made`: the grants of this kind made so
  /// far, this one included.
  std::function<void(int grant, const std::vector<int>& made)> make;
  /// Pays what a draw gives, from nothing up to `coins`.
  bool drawn = false;
};

/// The level-end video bonus, a coin credit of the backend, remove-ads through the store and a
/// slot-machine spin.
const std::vector<GrantKind>& GrantKinds();

/// What a kill run did.
struct GrantKillFigures {
  int kills = 0;
  int grants = 0;  // grants completed
  int players = 0;  // fresh data folders
};

/// Runs the game in child processes that make grant after grant, each child killed with
/// SIGKILL at a random moment, `kills` times; a new player (fresh data) every
/// `killsPerPlayer` kills. After each kill the next start must hold every completed grant
/// exactly once (a grant under way: once or, when nothing resends it, not at all) and
/// remove-ads once the store confirmed it. Failures are reported through GoogleTest.
GrantKillFigures RunGrantKills(int kills, int killsPerPlayer, unsigned seed);

}  // namespace yolkrise::testing

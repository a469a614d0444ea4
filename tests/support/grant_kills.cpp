#include "tests/support/grant_kills.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

#include "core/facades/coin_utility.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "services/online/credits/credits_received_message.hpp"
#include "services/online/credits/redeem_credits_manager.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kBiggestSlotPrize = 250;
constexpr const char* kRemoveAds = "com.vantrel.yolkriseandroid.noads.p3";

// Credit number `grant`, as the backend sends it: each is a record of its own (its time).
vantrel::redeem_credits::CreditsInfo Credit(int grant) {
  vantrel::redeem_credits::CreditsInfo credit;
  credit.appName = vantrel::redeem_credits::RedeemCreditsManager::kApplicationName;
  credit.uid = "kill-test";
  credit.type = "coin";
  credit.amount = 10 + grant % 7;
  credit.time = 1000 + grant;
  return credit;
}

void SendCredits(const std::vector<int>& grants) {
  std::vector<vantrel::redeem_credits::CreditsInfo> reply;
  for (const int grant : grants) reply.push_back(Credit(grant));
  vantrel::redeem_credits::CreditsReceivedMessage::NotifyObservers(std::move(reply));
}

// What a child tells the test, in order, one record per write (a pipe keeps such writes whole).
struct Report {
  enum Type : std::int32_t { Started, Begun, Done } type;
  std::int32_t grant = 0;  // Begun, Done
  // Started: what the game loaded.
  std::int32_t coins = 0;
  std::int32_t removeAds = 0;
  std::int32_t credits = 0;  // credits marked as applied
  std::int32_t errors = 0;   // error lines of the start
  std::int32_t paid = 0;     // Done: the coins the grant added
};

void Send(int fd, const Report& report) {
  if (write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(3);
}

// The child: starts the game on the player's data, takes what the senders send again, tells
// what it loaded and then makes grant after grant, from `next` on, until it is killed.
[[noreturn]] void RunChild(int fd, const fs::path& data, int next, const std::vector<std::vector<int>>& made) {
  engine::Log::SetConsoleEnabled(false);
  GameSession game({}, data);
  if (!game.StepUntilScene("GameScene", 30.0)) _exit(4);
  engine::store::IapPluginStandIn::Installed()->GetStore().SetScriptedAnswer(engine::store::Store::Answer::Buy);
  const auto& kinds = GrantKinds();
  for (std::size_t k = 0; k < kinds.size(); ++k)
    if (kinds[k].resend && !made[k].empty()) kinds[k].resend(made[k]);
  game.Step(3);
  while (engine::NativeDialog::Current()) engine::NativeDialog::Press(0);
  const auto* credits = SaveFileAccessor::RedeemedCreditDigests();
  Send(fd, {Report::Started, 0, CoinUtility::CurrentCoinCount(), SaveFileAccessor::DidPurchaseRemoveAds() ? 1 : 0,
            credits ? static_cast<std::int32_t>(credits->size()) : 0, game.log.CountAtLeast(engine::LogLevel::Error)});
  std::vector<std::vector<int>> sent = made;
  for (int grant = next;; ++grant) {
    const std::size_t k = static_cast<std::size_t>(grant) % kinds.size();
    Send(fd, {Report::Begun, grant});
    sent[k].push_back(grant);
    const std::int32_t before = CoinUtility::CurrentCoinCount();
    kinds[k].make(grant, sent[k]);
    game.Step(3);  // the save is written on the next frame
    while (engine::NativeDialog::Current()) engine::NativeDialog::Press(0);
    Report done{Report::Done, grant};
    done.paid = CoinUtility::CurrentCoinCount() - before;
    Send(fd, done);
  }
}

bool StoreOwnsRemoveAds(const fs::path& data) {
  const auto text = engine::ReadWholeFile(data / engine::store::Store::kOwnedFileName);
  return text && text->find(kRemoveAds) != std::string::npos;
}

// What the test knows of one player between kills.
struct Player {
  TempDir dir;
  bool started = false;  // a start was reported: `coins` holds what is owed
  std::int32_t coins = 0;
  bool removeAdsConfirmed = false;
  int next = 0;
  std::optional<int> underWay;  // begun and not done when killed
  std::vector<std::vector<int>> made = std::vector<std::vector<int>>(GrantKinds().size());
  int creditsMade() const {
    int count = 0;
    for (std::size_t k = 0; k < made.size(); ++k)
      if (GrantKinds()[k].resend) count += static_cast<int>(made[k].size());
    return count;
  }
};

// Checks a start against what the player is owed; false when it failed.
bool CheckStart(Player& player, const Report& start, int kill) {
  EXPECT_EQ(start.errors, 0) << "kill " << kill;
  if (!player.started) {
    player.started = true;
    player.coins = start.coins;
    return start.errors == 0;
  }
  std::int32_t low = player.coins;
  std::int32_t high = player.coins;
  if (player.underWay) {
    const GrantKind& kind = GrantKinds()[static_cast<std::size_t>(*player.underWay) % GrantKinds().size()];
    const std::int32_t amount = kind.coins(*player.underWay);
    high += amount;
    if (kind.resend) low += amount;  // sent again at this start: it must be there now
  }
  const bool coinsRight = start.coins >= low && start.coins <= high;
  EXPECT_TRUE(coinsRight) << "kill " << kill << ": " << start.coins << " coins, owed " << low << " to " << high;
  EXPECT_TRUE(!player.removeAdsConfirmed || start.removeAds) << "kill " << kill << ": remove-ads lost";
  EXPECT_EQ(start.credits, player.creditsMade()) << "kill " << kill << ": credits applied";
  if (start.removeAds) player.removeAdsConfirmed = true;
  player.coins = start.coins;
  player.underWay.reset();
  return coinsRight && (!player.removeAdsConfirmed || start.removeAds) && start.credits == player.creditsMade() &&
         start.errors == 0;
}

// Takes one report; false when the run must stop.
bool Take(Player& player, const Report& report, int kill, int& grants) {
  switch (report.type) {
    case Report::Started: return CheckStart(player, report, kill);
    case Report::Begun:
      player.underWay = report.grant;
      player.next = report.grant + 1;
      player.made[static_cast<std::size_t>(report.grant) % player.made.size()].push_back(report.grant);
      return true;
    case Report::Done: {
      const GrantKind& kind = GrantKinds()[static_cast<std::size_t>(report.grant) % GrantKinds().size()];
      EXPECT_TRUE(kind.drawn ? report.paid >= 0 && report.paid <= kind.coins(report.grant) : report.paid == kind.coins(report.grant))
          << kind.name << " " << report.grant << " paid " << report.paid;
      player.coins += report.paid;
      player.removeAdsConfirmed |= kind.removesAds;
      player.underWay.reset();
      ++grants;
      return true;
    }
  }
  return false;
}

}  // namespace

const std::vector<GrantKind>& GrantKinds() {
  static const std::vector<GrantKind> kinds = {
      {"level-end video bonus", [](int) { return WatchAdCoinReward::Coins.Get(); }, false, nullptr,
       [](int, const std::vector<int>&) { LevelEndFlow::GrantRewardedCoins(WatchAdCoinReward::Coins); }},
      {"backend coin credit", [](int grant) { return Credit(grant).amount; }, false, SendCredits,
       [](int, const std::vector<int>& sent) { SendCredits(sent); }},
      {"remove-ads purchase", [](int) { return 0; }, true, nullptr,
       [](int, const std::vector<int>&) { BillingFeature::OfApplication()->Manager()->Purchase(kRemoveAds); }},
      // A spin of the slot machine pays what it draws: coins (at most the biggest prize) or a skin.
      {"slot-machine spin", [](int) { return kBiggestSlotPrize; }, false, nullptr,
       [](int, const std::vector<int>&) {
         SlotMachineUtility::RefreshAvailableRolls();
         SlotMachineUtility::ResetRewardChances();
         SlotMachineUtility::RollReward();
       },
       true},
  };
  return kinds;
}

namespace {

// One child on the player's data, killed once it made that many reports and a random moment
// later; false when the run must stop.
bool KillOnce(Player& player, int reportsToWaitFor, std::chrono::microseconds spin, int kill, GrantKillFigures& figures) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    RunChild(fds[1], player.dir.Path(), player.next, player.made);
  }
  close(fds[1]);
  bool ok = true;
  for (int i = 0; ok && i < reportsToWaitFor; ++i) {
    Report report{};
    if (read(fds[0], &report, sizeof report) != static_cast<ssize_t>(sizeof report)) {
      ADD_FAILURE() << "kill " << kill << ": the game stopped by itself";
      ok = false;
      break;
    }
    ok = Take(player, report, kill, figures.grants);
  }
  for (const auto until = std::chrono::steady_clock::now() + spin; std::chrono::steady_clock::now() < until;) {
  }
  ::kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Reports written before the kill still count.
  for (Report report{}; ok && read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);)
    ok = Take(player, report, kill, figures.grants);
  close(fds[0]);
  if (!ok) return false;
  if (!WIFSIGNALED(status)) {
    ADD_FAILURE() << "kill " << kill << ": the game ended by itself: " << status;
    return false;
  }
  // The store keeps what it confirmed in its own file, written before it answers.
  player.removeAdsConfirmed |= StoreOwnsRemoveAds(player.dir.Path());
  ++figures.kills;
  return true;
}

}  // namespace

GrantKillFigures RunGrantKills(int kills, int killsPerPlayer, unsigned seed) {
  std::mt19937 random(seed);
  GrantKillFigures figures;
  while (figures.kills < kills) {
    Player player;
    ++figures.players;
    for (int i = 0; i < killsPerPlayer && figures.kills < kills; ++i) {
      // In its start, inside a grant or its save, or between two.
      const int reports = std::uniform_int_distribution<int>(0, 7)(random);
      const auto spin = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random));
      if (!KillOnce(player, reports, spin, figures.kills, figures)) return figures;
    }
    // One more start checks what the last kill left; it is killed right after.
    if (!KillOnce(player, 1, std::chrono::microseconds(0), figures.kills, figures)) return figures;
  }
  return figures;
}

}  // namespace yolkrise::testing

#include "tests/support/grant_kills.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/purchase_restore_service.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/save/interior_data.hpp"
#include "core/save/save_file.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "interior/rooms/interior_furniture_controller.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/rooms/interior_room_save_utility.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "services/monetisation/analytics/error_log_reporter.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "services/online/credits/credits_info.hpp"
#include "services/online/credits/redeem_credits_manager.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/harvest_event.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kBiggestSlotPrize = 250;
constexpr const char* kRemoveAds = "com.vantrel.yolkriseandroid.noads.p3";
// A fresh player's first buddy asks for few keys, and each next one for a few more, so that a
// player's handful of kills meets a rescue.
constexpr std::int32_t kFirstKeyRequirement = 3;
constexpr std::int32_t kFirstKeyIncrement = 2;
constexpr std::int32_t kKeyGrowthPerRescue = 1;

// A live event running through the kill run, from the stand-in's time: each mission asks for
// one egg; the first pays the event's skin, the others coins.
constexpr std::int64_t kServerNow = 1798761600;  // 2027-01-01 00:00 UTC
constexpr std::int32_t kEventId = 9;
constexpr int kSkinMission = 0;
constexpr int kEventMissions = 48;
constexpr const char* kEventSkin = "player.robot";
// A queued error report's name carries its grant: each name is reported once a run.
constexpr const char* kReportName = "Kill run report ";
constexpr const char* kReportKind = "queued error report";
// The shipped error-log feature sends in the optimised build only; the other keeps the
// reports queued for a later run.
constexpr bool kReportsSent = !engine::kIsDebugBuild;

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

std::string CreditsReply(const std::vector<int>& grants) {
  engine::serialization::Json reply = {{"result", engine::serialization::Json::array()}};
  for (const int grant : grants) reply["result"].push_back(engine::serialization::ToJson(Credit(grant)));
  return engine::serialization::DumpJson(reply);
}

LiveEventConfig KillRunEvent() {
  std::string missions;
  for (int m = 0; m < kEventMissions; ++m) {
    const bool skin = m == kSkinMission;
    missions += std::string(m ? "," : "") + EventMission(std::to_string(m + 1), 1, 1, skin ? 2 : 1, skin ? kEventSkin : std::to_string(20 + m));
  }
  return HarvestEvent(kEventId, kServerNow, missions);
}

std::int32_t MissionsDone() {
  const SaveFile* save = PersistenceService::GetCurrentSaveFile();
  if (!save) return 0;
  for (const LiveEventProgressData& entry : save->LiveEventProgressData)
    if (entry.LiveEventIdentifier == std::to_string(kEventId)) return static_cast<std::int32_t>(entry.FinishedMissionIdentifiers.size());
  return 0;
}

std::int32_t CreditsApplied() {
  const auto* credits = SaveFileAccessor::RedeemedCreditDigests();
  return credits ? static_cast<std::int32_t>(credits->size()) : 0;
}

// What a child tells the test, in order, one record per write (a pipe keeps such writes whole).
struct Report {
  enum Type : std::int32_t { Started, Begun, Done } type;
  std::int32_t grant = 0;    // Begun, Done
  std::int32_t errors = 0;   // Started: error lines of the start
  std::int32_t removeAds = 0;
  // Started, Done: what the game holds; Begun: what the grant changes.
  GrantHoldings holdings{};
};

void Send(int fd, const Report& report) {
  if (write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(3);
}

GrantHoldings Held() {
  GrantHoldings held{};
  held[kHeldCoins] = CoinUtility::CurrentCoinCount();
  held[kHeldCredits] = CreditsApplied();
  if (const InteriorData* interior = SaveFileAccessor::InteriorData())
    for (const InteriorRoomData& room : interior->RoomDataList)
      for (const InteriorFurnitureData& furniture : room.FurnitureDataList) held[kHeldFurnitureSteps] += furniture.UpgradeProgress;
  for (const InteriorRoomModel* room : InteriorUtility::GetEnabledRoomModelList())
    if (room && InteriorUtility::CheckRoomIsComplete(room->RoomID)) ++held[kHeldRoomsDone];
  held[kHeldKeys] = SaveFileAccessor::NumberOfKeysCollected();
  held[kHeldKeyRequirement] = SaveFileAccessor::NumberOfKeysRequired();
  held[kHeldMissionsDone] = MissionsDone();
  held[kHeldSkins] = SaveFileAccessor::GetUnlockedPlayerSkinCount();
  return held;
}

Report Holding(Report::Type type, int grant) {
  Report report{type, grant};
  report.removeAds = SaveFileAccessor::DidPurchaseRemoveAds() ? 1 : 0;
  report.holdings = Held();
  return report;
}

void PressDialogs() {
  while (engine::NativeDialog::Current()) engine::NativeDialog::Press(0);
}

InteriorRoomsScreen* Interior(GameSession& game) { return game.World().FindObjectOfType<InteriorRoomsScreen>(); }

// The room whose next step the action button buys now; none when every room is done or the
// coins do not reach the step (the button offers the advert then).
InteriorRoomController* RoomToBuyIn(GameSession& game) {
  InteriorRoomsScreen* screen = Interior(game);
  if (!screen) return nullptr;
  // A finished room opens the next floor over half a second.
  game.StepUntil([&] {
    const InteriorRoomController* room = screen->CurrentRoom();
    return room && !room->IsLocked() && room->CurrentFurniture();
  }, 2.0);
  InteriorRoomController* room = screen->CurrentRoom();
  if (!room || room->IsLocked() || !room->CurrentFurniture()) return nullptr;
  game.Step();  // the button's mode follows the coins each frame
  return screen->IsCoinsRVMode() || CoinUtility::CurrentCoinCount() < room->FurnitureUpgradeCost() ? nullptr : room;
}

// The game enters the interior, as the player does from the title.
bool EnterInterior(GameSession& game) {
  vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, true);
  if (!GameFlowManager::LoadInteriorRoomsScene() || !game.StepUntilScene("InteriorScene", 10.0)) return false;
  return game.StepUntil([&] { return Interior(game) && Interior(game)->CurrentRoom(); }, 5.0);
}

// A fresh player's house is one step short of its first room done, so that its few kills
// complete a room.
void BringAFreshHouseNearItsFirstRoom() {
  const InteriorData* interior = SaveFileAccessor::InteriorData();
  const auto rooms = InteriorUtility::GetEnabledRoomModelList();
  if (!interior || !interior->RoomDataList.empty() || rooms.empty() || !rooms.front()) return;
  const InteriorRoomModel& room = *rooms.front();
  for (std::size_t i = 0; i < room.FurnitureModelList.size(); ++i) {
    const InteriorFurnitureModel& piece = room.FurnitureModelList[i];
    const bool last = i + 1 == room.FurnitureModelList.size();
    InteriorRoomSaveUtility::SaveRoomProgress(room.RoomID, piece.FurnitureID, last ? piece.MaxUpgrade - 1 : piece.MaxUpgrade);
  }
}

void LowerKeyRequirementOfAFreshPlayer() {
  BuddyRescueDailyChallengeProgressionData* record = SaveFileAccessor::BuddyRescueProgressionData();
  if (!record || record->TotalKeysCollected != 0 || record->CurrentKeyRequirement == kFirstKeyRequirement) return;
  record->CurrentKeyRequirement = kFirstKeyRequirement;
  record->CurrentKeyIncrement = kFirstKeyIncrement;
  SaveFileAccessor::MarkPropertyChanged("BuddyRescueProgressionData");
  SaveFileAccessor::SaveChanges();
}

// What the test's process hands the child it starts, in the child's environment.
constexpr const char* kChildFd = "YOLKRISE_KILL_CHILD_FD";
constexpr const char* kChildData = "YOLKRISE_KILL_CHILD_DATA";
constexpr const char* kChildNext = "YOLKRISE_KILL_CHILD_NEXT";
constexpr const char* kChildResent = "YOLKRISE_KILL_CHILD_RESENT";

// The child: starts the game on the player's data, waits for what the senders send again
// (`resent` grants), tells what it loaded and then makes grant after grant, from `next` on,
// until it is killed.
[[noreturn]] void RunChild(int fd, const fs::path& data, int next, std::int32_t resent) {
  engine::Log::SetConsoleEnabled(false);
  GameSession game(
      [] {
        SharedAppConfig& config = *SharedAppConfig::LocalConfig();
        config.GameConfig.DailyChallengeKeyRequirementIncreasePerUnlock = kKeyGrowthPerRescue;
        ConfigureEvent(KillRunEvent());
      },
      data);
  if (!game.StepUntilScene("GameScene", 30.0)) _exit(4);
  // The event starts once the stand-in's time arrived.
  if (!game.StepUntilTransfersAnswer([] { return LiveEventService::IsActive(); }, 600)) _exit(6);
  engine::store::IapPluginStandIn::Installed()->GetStore().SetScriptedAnswer(engine::store::Store::Answer::Buy);
  const auto& kinds = GrantKinds();
  // The backend's credits, asked for at start, are all applied before the player plays on.
  game.StepUntilTransfersAnswer([&] { return CreditsApplied() >= resent; }, 600);
  LowerKeyRequirementOfAFreshPlayer();
  BringAFreshHouseNearItsFirstRoom();
  if (!EnterInterior(game)) _exit(5);
  game.Step(3);
  PressDialogs();
  Report started = Holding(Report::Started, 0);
  started.errors = static_cast<std::int32_t>(game.log.CountAtLeast(engine::LogLevel::Error));
  Send(fd, started);
  for (int grant = next;; ++grant) {
    const GrantKind& kind = kinds[static_cast<std::size_t>(grant) % kinds.size()];
    Report begun{Report::Begun, grant};
    begun.holdings = kind.expect(game, grant);
    Send(fd, begun);
    kind.make(game, grant);
    game.Step(3);  // the save is written on the next frame
    PressDialogs();
    Send(fd, Holding(Report::Done, grant));
  }
}

bool StoreOwnsRemoveAds(const fs::path& data) {
  const auto text = engine::ReadWholeFile(data / engine::store::Store::kOwnedFileName);
  return text && text->find(kRemoveAds) != std::string::npos;
}

// What the test knows of one player between kills.
struct Player {
  explicit Player(StandInBackend& backend) {
    backend.ForgetRequests();  // the reports received are counted player by player
    backend.SetCreditsReply(CreditsReply({}));
    backend.WriteSettings(dir.Path());
  }
  TempDir dir;
  bool started = false;  // a start was reported: `held` holds what is owed
  GrantHoldings held{};
  bool removeAdsConfirmed = false;
  int next = 0;
  std::vector<int> reportsDone;  // error reports queued and sent
  std::set<int> reportsCut;      // error reports under way at a kill
  std::optional<int> underWay;  // begun and not done when killed
  GrantHoldings underWayChange{};
  std::vector<std::vector<int>> made = std::vector<std::vector<int>>(GrantKinds().size());
};

const GrantKind& KindOf(int grant) { return GrantKinds()[static_cast<std::size_t>(grant) % GrantKinds().size()]; }

std::string Describe(const GrantHoldings& held) {
  std::string text;
  for (std::size_t h = 0; h < kHeldCount; ++h) text += std::string(h ? ", " : "") + GrantHoldingName(h) + " " + std::to_string(held[h]);
  return text;
}

GrantHoldings Change(const GrantHoldings& from, const GrantHoldings& to) {
  GrantHoldings change{};
  for (std::size_t h = 0; h < kHeldCount; ++h) change[h] = to[h] - from[h];
  return change;
}

// A drawn grant changes each holding by anything from nothing to what it said; the others
// change by exactly what they said.
bool Fits(const GrantKind& kind, const GrantHoldings& change, const GrantHoldings& said) {
  if (!kind.drawn) return change == said;
  for (std::size_t h = 0; h < kHeldCount; ++h)
    if (change[h] < std::min(0, said[h]) || change[h] > std::max(0, said[h])) return false;
  return true;
}

void CountRescues(const GrantHoldings& change, GrantKillFigures& figures) {
  if (change[kHeldKeyRequirement] > 0) ++figures.buddiesRescued;
}

// Checks a start against what the player is owed; false when it failed.
bool CheckStart(Player& player, const Report& start, int kill, GrantKillFigures& figures) {
  EXPECT_EQ(start.errors, 0) << "kill " << kill;
  if (!player.started) {
    player.started = true;
    player.held = start.holdings;
    return start.errors == 0;
  }
  const GrantHoldings change = Change(player.held, start.holdings);
  bool right = change == GrantHoldings{};
  std::string owed = "nothing new";
  if (player.underWay) {
    const GrantKind& kind = KindOf(*player.underWay);
    // Sent again at this start, it must be there now; else it is there whole or not at all.
    right = Fits(kind, change, player.underWayChange) || (!kind.resent && right);
    owed = kind.name + " " + std::to_string(*player.underWay) + " under way: " + Describe(player.underWayChange);
  }
  EXPECT_TRUE(right) << "kill " << kill << ": the start holds " << Describe(start.holdings) << " after "
                     << Describe(player.held) << "; owed " << owed;
  EXPECT_TRUE(!player.removeAdsConfirmed || start.removeAds) << "kill " << kill << ": remove-ads lost";
  if (start.removeAds) player.removeAdsConfirmed = true;
  const bool ok = right && (!player.removeAdsConfirmed || start.removeAds) && start.errors == 0;
  CountRescues(change, figures);
  player.held = start.holdings;
  player.underWay.reset();
  return ok;
}

// Takes one report; false when the run must stop.
bool Take(StandInBackend& backend, Player& player, const Report& report, int kill, GrantKillFigures& figures) {
  switch (report.type) {
    case Report::Started: return CheckStart(player, report, kill, figures);
    case Report::Begun: {
      player.underWay = report.grant;
      player.underWayChange = report.holdings;
      player.next = report.grant + 1;
      auto& made = player.made[static_cast<std::size_t>(report.grant) % player.made.size()];
      made.push_back(report.grant);
      if (const auto& send = KindOf(report.grant).send) send(backend, made);
      return true;
    }
    case Report::Done: {
      const GrantKind& kind = KindOf(report.grant);
      const GrantHoldings change = Change(player.held, report.holdings);
      const bool right = Fits(kind, change, player.underWayChange);
      EXPECT_TRUE(right) << kind.name << " " << report.grant << " changed " << Describe(change) << ", said "
                         << Describe(player.underWayChange);
      CountRescues(change, figures);
      if (change != GrantHoldings{}) ++figures.changedBy[kind.name];
      if (kind.name == "live-event mission" && change[kHeldSkins] > 0) ++figures.eventSkins;
      player.held = report.holdings;
      player.removeAdsConfirmed |= kind.removesAds || report.removeAds;
      if (kind.name == kReportKind) player.reportsDone.push_back(report.grant);
      player.underWay.reset();
      ++figures.grants;
      return right;
    }
  }
  return false;
}

constexpr std::int32_t kSkinReward = 2;  // a mission's reward type: a skin

// The grant numbers of the error reports named in `text`, one for each time it names one.
void ReadReportNames(const std::string& text, std::map<int, int>& counts) {
  const std::string name = kReportName;
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
    ++counts[std::atoi(text.c_str() + at + name.size())];
}

// The error reports waiting in their queue's files under the data folder.
std::map<int, int> QueuedReports(const fs::path& data) {
  std::map<int, int> waiting;
  std::error_code error;
  for (fs::recursive_directory_iterator it(data, error), end; !error && it != end; it.increment(error))
    if (it->path().parent_path().filename() == vantrel::analytics::ErrorLogReporter::kFolderName && it->path().extension() == ".log")
      if (const auto text = engine::ReadWholeFile(it->path())) ReadReportNames(*text, waiting);
  return waiting;
}

GrantHoldings Coins(std::int32_t coins) {
  GrantHoldings change{};
  change[kHeldCoins] = coins;
  return change;
}

}  // namespace

const char* GrantHoldingName(std::size_t holding) {
  static constexpr std::array<const char*, kHeldCount> names = {"coins", "credits", "furniture steps", "rooms done",
                                                                 "keys", "key requirement", "missions done", "skins"};
  return holding < names.size() ? names[holding] : "?";
}

const std::vector<GrantKind>& GrantKinds() {
  static const std::vector<GrantKind> kinds = {
      {"level-end video bonus", [](GameSession&, int) { return Coins(WatchAdCoinReward::Coins.Get()); },
       [](GameSession&, int) { LevelEndFlow::GrantRewardedCoins(WatchAdCoinReward::Coins); }},
      // An event game for the current mission: its one egg, then the game's end pays a coin
      // mission; a skin mission completes as the skin's rule unlocks. With every mission
      // done the game pays nothing.
      {"live-event mission",
       [](GameSession&, int) {
         LiveEventMissionService::OnLiveEventGameStarted();
         const auto mission = LiveEventMissionService::CurrentActiveMission();
         GrantHoldings change{};
         if (!mission || MissionsDone() >= kEventMissions) return change;
         change[kHeldMissionsDone] = 1;
         if (mission->RewardType == kSkinReward)
           change[kHeldSkins] = 1;
         else
           change[kHeldCoins] = std::stoi(mission->RewardValue);
         return change;
       },
       [](GameSession&, int) {
         const auto mission = LiveEventMissionService::CurrentActiveMission();
         if (!mission) return;
         LiveEventMissionService::OnPlayerLayEgg();
         if (mission->RewardType == kSkinReward) {
           if (const auto rule = SkinUnlockRuleService::FindRuleWithID(mission->RewardValue)) rule->UnlockPlayerSkin(false, false, true);
         } else {
           LiveEventMissionService::OnPlayerFinishedEventGame();
         }
       }},
      {"backend coin credit",
       [](GameSession&, int grant) {
         GrantHoldings change = Coins(Credit(grant).amount);
         change[kHeldCredits] = 1;
         return change;
       },
       // The game asks again until the stand-in has the credit: the test's process tells it
       // of the credit as it reads that the grant began.
       [](GameSession& game, int) {
         auto* manager = game.World().FindObjectOfType<vantrel::redeem_credits::RedeemCreditsManager>();
         const std::int32_t before = CreditsApplied();
         for (int ask = 0; manager && CreditsApplied() == before && ask < 1000; ++ask) {
           manager->Request();
           game.StepUntilTransfersAnswer([&] { return CreditsApplied() > before; }, 60);
         }
       },
       false, false, true, [](StandInBackend& backend, const std::vector<int>& made) { backend.SetCreditsReply(CreditsReply(made)); }},
      {"remove-ads purchase", [](GameSession&, int) { return GrantHoldings{}; },
       [](GameSession&, int) { BillingFeature::OfApplication()->Manager()->Purchase(kRemoveAds); }, true},
      // A spin of the slot machine pays what it draws: coins (at most the biggest prize) or a skin.
      {"slot-machine spin",
       [](GameSession&, int) {
         GrantHoldings change = Coins(kBiggestSlotPrize);
         change[kHeldSkins] = 1;
         return change;
       },
       [](GameSession&, int) {
         SlotMachineUtility::RefreshAvailableRolls();
         SlotMachineUtility::ResetRewardChances();
         SlotMachineUtility::RollReward();
       },
       false, true},
      {"interior video coins", [](GameSession&, int) { return Coins(InteriorRoomsScreen::RVCoinsAmount()); },
       [](GameSession& game, int) {
         if (InteriorRoomsScreen* screen = Interior(game)) screen->RewardInteriorRVCoins();
       }},
      // The action button buys the current piece's next step; the room's last step completes
      // it. Short of coins, or with every room done, it buys nothing.
      {"furniture step",
       [](GameSession& game, int) {
         const InteriorRoomController* room = RoomToBuyIn(game);
         if (!room) return GrantHoldings{};
         GrantHoldings change = Coins(-room->FurnitureUpgradeCost());
         change[kHeldFurnitureSteps] = 1;
         bool last = true;
         for (const auto& ref : room->FurnitureList())
           if (const InteriorFurnitureController* piece = ref.Get())
             last &= piece == room->CurrentFurniture() ? piece->CurrentUpgradeLevel() + 1 >= piece->MaxUpgradeLevel()
                                                       : piece->FullyUpgraded();
         change[kHeldRoomsDone] = last ? 1 : 0;
         return change;
       },
       [](GameSession& game, int) {
         if (!RoomToBuyIn(game)) return;
         Interior(game)->OnCoinsRVButtonTapped();
         game.StepSeconds(0.7);  // the finished piece's flourish, and the room's completion after it
       }},
      // A key of a daily-challenge game; the game's end writes the save. The key that meets
      // the requirement rescues the buddy, and the next one asks for more.
      {"daily-challenge key",
       [](GameSession&, int) {
         GrantHoldings change{};
         change[kHeldKeys] = 1;
         const BuddyRescueDailyChallengeProgressionData* record = SaveFileAccessor::BuddyRescueProgressionData();
         if (record && record->TotalKeysCollected + 1 >= record->CurrentKeyRequirement)
           change[kHeldKeyRequirement] = record->CurrentKeyIncrement + kKeyGrowthPerRescue;
         return change;
       },
       [](GameSession&, int) {
         const GameType was = GameStateUtility::Type;
         GameStateUtility::Type = GameType::DailyChallenge;
         BuddyRescueKeyCollectedMessage::NotifyObservers(0.0f, 0.0f);
         GameStateUtility::Type = was;
         SaveFileAccessor::SaveChanges();
       }},
      {"purchases restored", [](GameSession&, int) { return GrantHoldings{}; },
       [](GameSession&, int) { PurchaseRestoreService::RestorePurchases(); }},
      // An error report, queued to its file and uploaded to the stand-in: never lost, never
      // sent twice (checked for each player at its end).
      {kReportKind, [](GameSession&, int) { return GrantHoldings{}; },
       [](GameSession& game, int grant) {
         vantrel::analytics::ErrorLogger::LogErrorMessage(kReportName + std::to_string(grant), "grant=" + std::to_string(grant));
         // Done once the stand-in's answer removed its file; where reports are not sent, once
         // its file is written.
         if (kReportsSent)
           game.StepUntilTransfersAnswer([&] { return QueuedReports(game.Sandbox().DataPath()).count(grant) == 0; }, 600);
       }},
  };
  return kinds;
}

namespace {

// One child on the player's data, killed once it made that many reports and a random moment
// later; false when the run must stop.
bool KillOnce(StandInBackend& backend, Player& player, int reportsToWaitFor, std::chrono::microseconds spin, int kill,
              GrantKillFigures& figures) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return false;
  }
  // The child is a fresh process of this binary: a forked copy would inherit the thread
  // pools of the tests run before in this process without their threads, and hang on them.
  std::int32_t resent = 0;
  for (std::size_t k = 0; k < player.made.size(); ++k)
    if (GrantKinds()[k].resent) resent += static_cast<std::int32_t>(player.made[k].size());
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  environment.push_back(std::string(kChildFd) + "=" + std::to_string(fds[1]));
  environment.push_back(std::string(kChildData) + "=" + player.dir.Path().string());
  environment.push_back(std::string(kChildNext) + "=" + std::to_string(player.next));
  environment.push_back(std::string(kChildResent) + "=" + std::to_string(resent));
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string filter = std::string("--gtest_filter=") + kGrantKillChildTest;
  std::string disabled = "--gtest_also_run_disabled_tests";
  std::array<char*, 4> argv = {self.data(), filter.data(), disabled.data(), nullptr};
  const int quiet = open("/dev/null", O_WRONLY);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execve(self.c_str(), argv.data(), envp.data());
    _exit(7);
  }
  close(quiet);
  close(fds[1]);
  bool ok = true;
  for (int i = 0; ok && i < reportsToWaitFor; ++i) {
    Report report{};
    if (read(fds[0], &report, sizeof report) != static_cast<ssize_t>(sizeof report)) {
      ADD_FAILURE() << "kill " << kill << ": the game stopped by itself";
      ok = false;
      break;
    }
    ok = Take(backend, player, report, kill, figures);
  }
  for (const auto until = std::chrono::steady_clock::now() + spin; std::chrono::steady_clock::now() < until;) {
  }
  ::kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Reports written before the kill still count.
  for (Report report{}; ok && read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);)
    ok = Take(backend, player, report, kill, figures);
  close(fds[0]);
  if (!ok) return false;
  if (!WIFSIGNALED(status)) {
    ADD_FAILURE() << "kill " << kill << ": the game ended by itself: " << status;
    return false;
  }
  // The store keeps what it confirmed in its own file, written before it answers.
  player.removeAdsConfirmed |= StoreOwnsRemoveAds(player.dir.Path());
  if (player.underWay && KindOf(*player.underWay).name == kReportKind) player.reportsCut.insert(*player.underWay);
  ++figures.kills;
  return true;
}

// Every error report queued is either received by the stand-in or still waits in its file
// for the next start: none lost, none sent twice but one cut short by a kill.
void CheckReports(const StandInBackend& backend, const Player& player, GrantKillFigures& figures) {
  std::map<int, int> received;
  for (const StandInBackend::Received& request : backend.Requests())
    if (request.path == StandInBackend::kErrorLogPath)
      for (const auto& [key, value] : request.form)
        if (key == "errorDescription") ReadReportNames(value, received);
  const std::map<int, int> waiting = QueuedReports(player.dir.Path());
  for (const auto& [grant, count] : received) {
    // A kill while the upload was on its way, after the stand-in took it and before its
    // answer removed the file, sends it again at the next start: the request carries nothing
    // by which the backend could drop the repeat. Only such a report may come twice.
    EXPECT_LE(count, player.reportsCut.count(grant) ? 2 : 1) << "error report " << grant << " sent " << count << " times";
    // Taken by the stand-in and still in its file: the last kill cut that upload, and the
    // report goes again at the next start; it has not gone twice yet.
    if (waiting.count(grant)) {
      EXPECT_EQ(count, 1) << "error report " << grant << " still queued after going " << count << " times";
    }
  }
  for (const int grant : player.reportsDone)
    EXPECT_TRUE(received.count(grant) || waiting.count(grant)) << "error report " << grant << " lost";
  figures.reportsSent += static_cast<int>(received.size());
}

}  // namespace

void RunGrantKillChild() {
  const char* fd = std::getenv(kChildFd);
  const char* data = std::getenv(kChildData);
  const char* next = std::getenv(kChildNext);
  const char* resent = std::getenv(kChildResent);
  if (!fd || !data || !next || !resent) {
    GTEST_SKIP() << "started by the kill run only";
  }
  RunChild(std::atoi(fd), data, std::atoi(next), std::atoi(resent));
}

GrantKillFigures RunGrantKills(int kills, int killsPerPlayer, unsigned seed) {
  std::mt19937 random(seed);
  GrantKillFigures figures;
  StandInBackend backend;
  backend.SetTime(kServerNow);
  backend.Start();
  while (figures.kills < kills) {
    Player player(backend);
    ++figures.players;
    for (int i = 0; i < killsPerPlayer && figures.kills < kills; ++i) {
      // In its start, inside a grant or its save, or between two.
      const int reports = std::uniform_int_distribution<int>(0, 9)(random);
      const auto spin = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random));
      if (!KillOnce(backend, player, reports, spin, figures.kills, figures)) return figures;
    }
    // One more start checks what the last kill left; it is killed right after.
    if (!KillOnce(backend, player, 1, std::chrono::microseconds(0), figures.kills, figures)) return figures;
    figures.roomsDone += player.held[kHeldRoomsDone];
    figures.missionsDone += player.held[kHeldMissionsDone];
    CheckReports(backend, player, figures);
  }
  return figures;
}

}  // namespace yolkrise::testing

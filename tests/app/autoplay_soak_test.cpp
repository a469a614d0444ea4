// A long run of autoplay in one go (a hundred levels; fewer in the unoptimised build; a local
// run sets another number: YOLKRISE_SOAK_LEVELS=300 build/ci/tests/soak_tests --gtest_filter='AutoplaySoak.*'),
// headless, through the real screens (the bot taps the title's, the heads-up display's, the
// game over's and the level end's own controls, and takes some rewarded offers), with a live
// event running from the stand-in backend's time: what a long session leaves behind. Every
// count is taken on the way to each next level; none may be above its first after any level
// (the peak) nor at the end, and the resident set may not grow past a small slack. Every tenth
// level the player visits the house and buys a furniture step, and, half-way between two
// visits, plays a daily challenge from the title's banner.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay_run.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "core/storage/json_file_writer.hpp"
#include "debug/autoplay/autoplay_bot.hpp"
#include "engine/ads/ad_sdk.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/routine/routine_frame_store.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/popup.hpp"
#include "events/popups/daily_challenge_popups.hpp"
#include "events/popups/title_banners.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_ghost_handler_component.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/support/daily_challenge.hpp"
#include "tests/support/harvest_event.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/screens/title/title_ui_controller.hpp"

namespace {

// The unoptimised build with the sanitizers plays many times slower: it plays fewer levels,
// with the same checks. Twenty-four still bring every kind of level (the mini-game, the slot
// machine's) and the tenth level's post-game chain, which keeps one routine more from then on,
// into the first half of the run, which the peaks are compared with.
constexpr int kDefaultLevels = engine::kIsDebugBuild ? 24 : 100;

int SoakLevels() {
  const char* set = std::getenv("YOLKRISE_SOAK_LEVELS");
  return set ? std::max(4, std::atoi(set)) : kDefaultLevels;
}

// The resident set and the heap in use may move by what the heap keeps of its biggest bursts
// (a level's pieces, a pool grown to its burst) and by the save's records of the levels
// played (a few KiB a level): through the second half, no more than this above the first
// half's peak. A leak of a parsed prefab a look (some 100 KiB a level) went past both within
// fifty levels. The sanitizers' quarantine makes the unoptimised build's figures meaningless.
constexpr std::size_t kResidentSlackKiB = 3 * 1024;
constexpr std::size_t kHeapSlackKiB = 2 * 1024;

std::size_t ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0;
  std::size_t resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// A record's temporary is kept beside it as the spare its next write goes over: one at most per
// record, so it cannot pile up, and the first write of a record late in the run would count
// twice. A spare without its record is a leftover and counts.
bool SoakSpareOfARecord(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::string_view suffix = vantrel::runtime::JsonFileWriter::kTemporaryExtension;
  if (!name.ends_with(suffix)) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(file.parent_path() / name.substr(0, name.size() - suffix.size()), error);
}

std::size_t FilesUnder(const std::filesystem::path& folder) {
  std::size_t files = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error) && !SoakSpareOfARecord(it->path())) ++files;
  return files;
}

constexpr std::int64_t kSoakServerNow = 1798761600;  // 2027-01-01 00:00 UTC

// Every tenth level, at the title before its game, the player goes into the house, buys the
// current piece's next step when the coins reach it, and goes back to the game.
constexpr int kLevelsBetweenVisits = 10;

struct InteriorVisit {
  enum class Stage { Playing, OnTheWay, Entering, Inside, Leaving } stage = Stage::Playing;
  int visits = 0;
  int stepsBought = 0;
  int lastVisitAt = 0;
  int framesInside = 0;

  void Follow(engine::World& world, const std::string& scene, int levelsWon) {
    switch (stage) {
      case Stage::Playing:
        // The tenth win's level end goes through the empty scene to the next level's title.
        if (levelsWon > 0 && levelsWon % kLevelsBetweenVisits == 0 && levelsWon != lastVisitAt && scene == "EmptyScene") {
          lastVisitAt = levelsWon;
          stage = Stage::OnTheWay;
        }
        return;
      case Stage::OnTheWay:
        // Once the title has settled (its first frames still set the level up).
        framesInside = scene == "GameScene" && yolkrise::GameStateUtility::State == yolkrise::GameState::Idle ? framesInside + 1 : 0;
        if (framesInside >= 20) {
          vantrel::SettingsStoreUtility::SetBool(yolkrise::InteriorRoomsScreen::kDidShowTutorialKey, true);
          stage = yolkrise::GameFlowManager::LoadInteriorRoomsScene() ? Stage::Entering : Stage::Playing;
        }
        return;
      case Stage::Entering:
        if (scene != "InteriorScene") return;
        stage = Stage::Inside;
        framesInside = 0;
        return;
      case Stage::Inside: {
        auto* screen = world.FindObjectOfType<yolkrise::InteriorRoomsScreen>();
        // Looked around for half a second: the house is built and the button follows the coins.
        if (++framesInside < 30 || !screen) return;
        // A finished house has no current room: nothing left to buy.
        const yolkrise::InteriorRoomController* room = screen->CurrentRoom();
        if (room && !screen->IsCoinsRVMode() && room->CurrentFurniture() &&
            yolkrise::CoinUtility::CurrentCoinCount() >= room->FurnitureUpgradeCost()) {
          screen->OnCoinsRVButtonTapped();
          ++stepsBought;
        }
        ++visits;
        screen->OnExitButtonTapped();
        stage = Stage::Leaving;
        return;
      }
      case Stage::Leaving:
        if (scene == "GameScene") stage = Stage::Playing;
        return;
    }
  }
};

// Every tenth level, half-way between two house visits, the player takes the day's challenge
// from the title's banner (its play, after its video) at the next title that offers it. The bot
// plays it as it plays any game: the run, the game over's revive or its way home, or the level
// end when the buddy is rescued. The bot flies the challenge's level for many minutes without a
// fall (it has no end before the goal): some twenty seconds into a run the player lets the bird fly
// into what comes, and takes the controls again once it fell. Back at the title the game offers
// the challenge again (its post-game popup): the player closes it, and the levels go on.
constexpr int kChallengeAfterWins = 5;
constexpr const char* kSoakChallengeBuddy = "player.owl";
// A player far from rescuing the buddy: a rescue would end the offers (no buddy is left to play
// for), and the challenges every ten levels with them. A run that reaches the level end with
// the cage wins the challenge all the same.
constexpr std::int32_t kSoakChallengeKeys = 5000;
constexpr int kChallengeRunFrames = 1350;

struct ChallengeVisit {
  enum class Stage { Playing, OnTheWay, Opening, InChallenge, Declining } stage = Stage::Playing;
  /// Challenges taken from the banner, every challenge scene entered, and the offers to play
  /// again closed.
  int taken = 0;
  int entered = 0;
  int declined = 0;
  int lastAt = 0;
  int framesInRun = 0;
  std::string lastScene;
  /// Kept across scenes for the whole run.
  yolkrise::AutoplayBot* bot = nullptr;

  // Some twenty seconds into a challenge's run the bot stops pressing until the bird has fallen.
  void LetTheBirdFall(engine::World& world, const std::string& scene) {
    const bool running = scene == "EndlessScene" && yolkrise::GameStateUtility::State == yolkrise::GameState::InGame;
    framesInRun = running ? framesInRun + 1 : 0;
    if (!running && !bot) return;
    if (!bot) bot = world.FindObjectOfType<yolkrise::AutoplayBot>(true);
    const bool plays = framesInRun < kChallengeRunFrames;
    if (bot && bot->Enabled() != plays) bot->SetEnabled(plays);
  }

  // The title's banner offers the challenge and a tap would reach it: its play is lit (a video
  // is ready), nothing is in front of the title, which takes taps.
  static yolkrise::DailyChallengeBannerController* OfferedBanner(engine::World& world) {
    if (yolkrise::GameStateUtility::State != yolkrise::GameState::Idle || !yolkrise::InputUtility::IsInputEnabled() ||
        engine::ui::Popup::AnyOnScreenOrWaiting() || !yolkrise::DailyChallengeUtility::IsEnabled())
      return nullptr;
    auto* title = world.FindObjectOfType<yolkrise::TitleUIController>();
    auto* banner = world.FindObjectOfType<yolkrise::DailyChallengeBannerController>();
    if (!title || !title->IsInteractable() || !banner || !banner->GetGameObject().ActiveInHierarchy()) return nullptr;
    const engine::ui::Button* play = banner->PlayButton();
    return play && play->GetGameObject().ActiveInHierarchy() && play->IsInteractable() ? banner : nullptr;
  }

  void Follow(engine::World& world, const std::string& scene, int levelsWon) {
    entered += scene == "EndlessScene" && lastScene != "EndlessScene" ? 1 : 0;
    lastScene = scene;
    LetTheBirdFall(world, scene);
    switch (stage) {
      case Stage::Playing:
        if (levelsWon % kLevelsBetweenVisits == kChallengeAfterWins && levelsWon != lastAt && scene == "EmptyScene") {
          lastAt = levelsWon;
          stage = Stage::OnTheWay;
        }
        return;
      case Stage::OnTheWay:
        // The bot may start the level first: the next title takes the challenge then.
        if (scene != "GameScene") return;
        if (yolkrise::DailyChallengeBannerController* banner = OfferedBanner(world)) {
          banner->PlayButton()->OnPointerClick({});
          stage = Stage::Opening;
        }
        return;
      case Stage::Opening:
        if (scene == "EndlessScene") {
          ++taken;
          stage = Stage::InChallenge;
        } else if (yolkrise::GameStateUtility::Type != yolkrise::GameType::DailyChallenge &&
                   yolkrise::GameStateUtility::State == yolkrise::GameState::InGame) {
          stage = Stage::OnTheWay;  // the video did not come and the bot started the level
        }
        return;
      case Stage::InChallenge:
        if (scene == "GameScene" && yolkrise::GameStateUtility::Type != yolkrise::GameType::DailyChallenge) stage = Stage::Declining;
        return;
      case Stage::Declining:
        // Closed as soon as it comes, before a press of the bot's can land on its play.
        if (auto* again = world.FindObjectOfType<yolkrise::DailyChallengePopupController>()) {
          again->OnCloseButtonPressed();
          ++declined;
          stage = Stage::Playing;
        } else if (yolkrise::GameStateUtility::State == yolkrise::GameState::InGame) {
          stage = Stage::Playing;  // no offer came
        }
        return;
    }
  }
};

std::size_t SubtreeSize(const engine::Transform& transform) {
  std::size_t size = 1;
  for (const engine::Transform* child : transform.Children()) size += SubtreeSize(*child);
  return size;
}

// What exists while the game passes through the empty scene on its way to the next level:
// the objects kept across scenes and nothing of the level before.
struct Census {
  /// Everything but the pools' copies and what they carry (an egg loads its look the first
  /// time it is handed out and keeps it), and but the look of the bird's fever aura.
  std::size_t objects = 0;
  /// Every copy the pools made.
  std::size_t pooled = 0;
  /// Copies not given back.
  std::size_t handedOut = 0;
  std::size_t routines = 0;
  std::size_t tweens = 0;
  std::size_t bodies = 0;
  /// Observers of the process-wide messages (coins, purchases, adverts, skins...).
  std::size_t subscribers = 0;
  /// The advert stand-in's overlays beyond one of each kind. Its banner and a video still
  /// playing (taken for a limited skin as its popup closed) come and go with the adverts, not
  /// the levels, so they are left out of `objects`; more than one of a kind would be a leak.
  std::size_t overlaysBeyondOne = 0;
  /// Slabs the routine frame store took from the heap, and its frames not given back.
  std::size_t frameStoreBlocks = 0;
  std::size_t framesInUse = 0;
  /// Files in the data folder: queued log items come and go with the uploads.
  std::size_t dataFiles = 0;
  /// Loaded assets held and prefabs of live instances.
  std::size_t assetHolds = 0;
  /// The resident set (from /proc/self/statm) and the heap in use.
  std::size_t residentKiB = 0;
  std::size_t heapKiB = 0;

  struct Count {
    const char* name;
    std::size_t value;
    /// Counts of work under way when the census is taken (a coin's flight, a closing fade)
    /// go up and down from level to level, and an expandable pool grows to what its biggest
    /// burst needs (the slot machine flies a coin per coin won); they must not rise above what
    /// the first half of the run reached. The rest are exact.
    bool inFlight;
  };
  std::vector<Count> Counts() const {
    return {{"objects", objects, false},         {"pooled", pooled, true},
            {"routines", routines, true},
            {"tweens", tweens, true},            {"bodies", bodies, false},
            {"subscribers", subscribers, false}, {"overlays beyond one", overlaysBeyondOne, false},
            {"frame store blocks", frameStoreBlocks, true},
            {"frames in use", framesInUse, true},
            {"data files", dataFiles, true},
            {"asset holds", assetHolds, true}};
  }
};

Census Take(engine::World& world, const std::filesystem::path& data) {
  Census census;
  census.dataFiles = FilesUnder(data);
  census.residentKiB = ResidentKiB();
  census.heapKiB = mallinfo2().uordblks / 1024;
  census.assetHolds = engine::Addressables::HeldAssetCount();
  std::size_t carried = 0;
  for (const auto* pool : world.FindObjectsOfType<yolkrise::PoolManagerComponent>(true)) {
    census.pooled += pool->AllObjects().size();
    census.handedOut += static_cast<std::size_t>(pool->ActiveObjectCount());
    for (const auto& copy : pool->AllObjects())
      if (copy) carried += SubtreeSize(copy->GetTransform());
  }
  // A level won after a retry still shows the ghost of the bird that died in it, until the
  // next level clears the ghosts: no leak.
  for (const auto* ghosts : world.FindObjectsOfType<yolkrise::PlayerGhostHandlerComponent>(true))
    for (const auto& ghost : ghosts->Ghosts())
      if (const engine::GameObject* object = ghost.Object.Get()) carried += SubtreeSize(object->GetTransform());
  // The bird's fever aura loads its look at the first fever and keeps it, as an egg keeps its look.
  for (const auto* player : world.FindObjectsOfType<yolkrise::PlayerController>(true))
    if (const auto* aura = player->TieredShootyAuraEffectDisplayComponent.Get())
      if (const engine::GameObject* look = aura->CurrentDisplay()) carried += SubtreeSize(look->GetTransform());
  if (const engine::SceneInfo* kept = world.FindScene(engine::World::kKeptScene))
    for (const char* overlay : {engine::ads::AdSdk::kAdvertOverlayName, engine::ads::AdSdk::kBannerOverlayName}) {
      std::size_t up = 0;
      for (const engine::GameObject* root : kept->roots)
        if (root->Name() == overlay) {
          ++up;
          carried += SubtreeSize(root->GetTransform());
        }
      census.overlaysBeyondOne += up > 1 ? up - 1 : 0;
    }
  census.objects = world.LiveObjectCount() - carried;
  census.routines = world.Routines().RunningCount();
  if (const auto* tweens = world.GetSystem<engine::TweenSystem>()) census.tweens = tweens->Count();
  if (auto* physics = world.GetSystem<engine::PhysicsSystem>()) census.bodies = physics->Physics().BodyCount();
  census.subscribers = vantrel::observing::ObserverHub::ObserverCount();
  const auto frames = engine::RoutineFrameStore::CountsOfThisThread();
  census.frameStoreBlocks = frames.heapAllocations;
  census.framesInUse = frames.inUse;
  return census;
}

std::string ActiveSceneName(const engine::World& world) {
  const engine::SceneInfo* scene = world.FindScene(world.ActiveScene());
  return scene ? scene->name : std::string();
}

TEST(AutoplaySoak, ALongRunLeavesNothingBehindKeepsTheProgressInTheSaveAndLogsNoWarning) {
  engine::LogCapture log;
  const int kLevels = SoakLevels();
  const yolkrise::testing::TempDir data;
  yolkrise::testing::StandInBackend backend;
  backend.SetTime(kSoakServerNow);
  backend.Start();
  backend.WriteSettings(data.Path());
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = kLevels;
  options.seed = 11;
  options.dataDir = data.Path();

  // One census per won level, taken on the way to the next one (a retry after a death leaves
  // the bird's ghost in the level, which is no leak).
  std::vector<Census> afterWins;
  bool won = false;
  std::string lastScene;
  bool configured = false;
  bool eventRan = false;
  int levelsWon = 0;
  InteriorVisit visit;
  ChallengeVisit challenge;
  yolkrise::app::AutoplayHooks hooks;
  hooks.onLevel = [&](const yolkrise::AutoplayLevelResult& level) {
    won = level.outcome == yolkrise::AutoplayOutcome::Won;
    levelsWon += won ? 1 : 0;
  };
  hooks.afterFrame = [&](engine::World& world) {
    // The harvest event arrives once start-up is over, and runs through the whole soak: its
    // mission is fed by the eggs the bot lays.
    if (!configured && vantrel::runtime::GameManagerFacade::IsInitialized() && yolkrise::SharedAppConfig::LocalConfig()) {
      configured = true;
      yolkrise::testing::ConfigureEvent(
          yolkrise::testing::HarvestEvent(7, kSoakServerNow, yolkrise::testing::EventMission("1", 1, 50, 1, "100")));
      yolkrise::testing::ConfigureDailyChallengeBuddy(kSoakChallengeBuddy, kSoakChallengeKeys);
    }
    eventRan |= yolkrise::LiveEventService::IsActive();
    const std::string scene = ActiveSceneName(world);
    visit.Follow(world, scene, levelsWon);
    challenge.Follow(world, scene, levelsWon);
    if (scene == "EmptyScene" && lastScene != "EmptyScene" && won) {
      // What the stand-ins keep for tests (the analytics services' last lines, the requests
      // received) is no memory of the game's: dropped before each count.
      engine::AnalyticsEventRecorder::Shared().Reset();
      backend.ForgetRequests();
      afterWins.push_back(Take(world, data.Path()));
      won = false;
    }
    lastScene = scene;
  };
  const yolkrise::AutoplayReport report = yolkrise::app::RunAutoplay(options, hooks).report;

  std::string challengeLines;
  for (const auto& played : report.challenges) challengeLines += yolkrise::FormatChallengeLine(played) + "\n";
  ASSERT_EQ(static_cast<int>(report.levels.size()), kLevels)
      << yolkrise::FormatSummary(report) << "\nlast in " << lastScene << ", house visit stage " << static_cast<int>(visit.stage)
      << ", challenge stage " << static_cast<int>(challenge.stage) << "\n" << challengeLines;
  for (const auto& level : report.levels)
    EXPECT_EQ(level.outcome, yolkrise::AutoplayOutcome::Won) << yolkrise::FormatLevelLine(level);
  // Every tenth level a daily challenge was taken from the banner, and each one played was
  // counted apart from the levels, to its end: a death and the way home, or the buddy rescued.
  EXPECT_EQ(challenge.taken, (kLevels - 1 + kLevelsBetweenVisits - kChallengeAfterWins) / kLevelsBetweenVisits) << challengeLines;
  EXPECT_EQ(static_cast<int>(report.challenges.size()), challenge.entered) << challengeLines;
  for (const auto& played : report.challenges) {
    EXPECT_EQ(played.type, yolkrise::GameType::DailyChallenge) << yolkrise::FormatChallengeLine(played);
    EXPECT_TRUE(played.outcome == yolkrise::AutoplayOutcome::Lost || played.outcome == yolkrise::AutoplayOutcome::Won)
        << yolkrise::FormatChallengeLine(played);
  }
  // The bot's presses between games may take the challenge too (the banner's or the offer's play).
  std::printf("%s%d challenges, %d taken from the banner, %d offers to play again closed\n", challengeLines.c_str(), challenge.entered,
              challenge.taken, challenge.declined);

  // The last level's end is where the run stops, so the way to the last level is the last census.
  ASSERT_EQ(afterWins.size(), static_cast<std::size_t>(kLevels - 1));
  std::string history;
  for (std::size_t i = 0; i < afterWins.size(); ++i) {
    history += "after level " + std::to_string(i + 1) + ": " + std::to_string(afterWins[i].handedOut) + " handed out, " +
               std::to_string(afterWins[i].residentKiB) + " KiB resident, " + std::to_string(afterWins[i].heapKiB) + " KiB heap,";
    for (const auto& count : afterWins[i].Counts()) history += " " + std::to_string(count.value) + " " + count.name + ",";
    history += "\n";
  }
  // After the first level, at the end and in between: an exact count never moves from its
  // first value. A count of work under way may peak late, at a level end where the player's
  // progress first shows something (what a run meets depends on the coins and levels gathered
  // so far), but what is left behind raises its floor: through the second half of the run it
  // comes back down to no more than its first half's peak, and ends no higher.
  const std::size_t half = afterWins.size() / 2;
  const auto first = afterWins.front().Counts();
  const auto last = afterWins.back().Counts();
  for (std::size_t c = 0; c < first.size(); ++c) {
    std::size_t firstHalfPeak = 0;
    std::size_t secondHalfPeak = 0;
    std::size_t secondHalfFloor = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < afterWins.size(); ++i) {
      const std::size_t value = afterWins[i].Counts()[c].value;
      std::size_t& peak = i < half ? firstHalfPeak : secondHalfPeak;
      peak = std::max(peak, value);
      if (i >= half) secondHalfFloor = std::min(secondHalfFloor, value);
    }
    const char* name = first[c].name;
    if (first[c].inFlight) {
      EXPECT_LE(secondHalfFloor, firstHalfPeak) << name << " never came back down late in the run\n" << history;
      EXPECT_LE(last[c].value, firstHalfPeak) << name << " ended higher than it ever was early\n" << history;
    } else {
      EXPECT_EQ(std::max(firstHalfPeak, secondHalfPeak), first[c].value) << name << " grew after the first level\n" << history;
      EXPECT_EQ(last[c].value, first[c].value) << name << "\n" << history;
    }
  }
  // The resident set and the heap, after the first half warmed them up.
  for (const auto& [name, figure, slack] : {std::tuple{"resident set", &Census::residentKiB, kResidentSlackKiB},
                                            std::tuple{"heap in use", &Census::heapKiB, kHeapSlackKiB}}) {
    std::size_t firstHalfPeak = 0;
    std::size_t peak = 0;
    for (std::size_t i = 0; i < afterWins.size(); ++i) {
      if (i < half) firstHalfPeak = std::max(firstHalfPeak, afterWins[i].*figure);
      peak = std::max(peak, afterWins[i].*figure);
    }
    if (!engine::kIsDebugBuild) {
      EXPECT_LE(peak, firstHalfPeak + slack) << name << " grew\n" << history;
    }
    std::printf("%d levels, %s: %zu KiB after the first, %zu KiB the first half's peak, %zu KiB the peak, %zu KiB at the end\n",
                kLevels, name, afterWins.front().*figure, firstHalfPeak, peak, afterWins.back().*figure);
  }
  EXPECT_TRUE(eventRan) << "the live event never ran";
  // Every tenth level the player went into the house and came back.
  EXPECT_EQ(visit.visits, (kLevels - 1) / kLevelsBetweenVisits);
  EXPECT_GT(visit.stepsBought, 0);

  // Copies out of their pools when a census is taken are coins still flying from a burst (how
  // many depends on where the level end caught it); by the end of the run all are back.
  EXPECT_EQ(afterWins.back().handedOut, 0u) << history;

  // The save file loads as the game loads it and holds the levels won.
  const auto text = engine::ReadWholeFile(data.Path() / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(text);
  const auto save = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->LevelProgressionData.TotalLevelsFinished, report.LevelsWon());
  int stepsSaved = 0;
  for (const auto& room : save->InteriorData.RoomDataList)
    for (const auto& furniture : room.FurnitureDataList) stepsSaved += furniture.UpgradeProgress;
  EXPECT_EQ(stepsSaved, visit.stepsBought) << "the furniture bought on the visits";

  // Any warning fails the run.
  std::string warnings;
  for (const auto& line : log.Lines())
    if (line.level >= engine::LogLevel::Warning) warnings += line.text + "\n";
  EXPECT_EQ(warnings, "");
}

}  // namespace

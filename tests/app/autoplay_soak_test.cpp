// A long run of autoplay in one go (fifty levels; fewer in the unoptimised build), headless,
// through the real screens (the bot taps the title's, the heads-up display's, the game over's
// and the level end's own controls, and takes some rewarded offers): what a long session
// leaves behind. Every count is taken
// on the way to each next level; none may be above its first after any level (the peak) nor
// at the end.
#include <gtest/gtest.h>
#include <limits>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay_run.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/ads/ad_sdk.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/routine/routine_frame_store.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/tween/tween_system.hpp"
#include "gameplay/ghosts/player_ghost_handler_component.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// The unoptimised build with the sanitizers plays many times slower: it plays fewer levels,
// with the same checks. Twenty-four still bring every kind of level (the mini-game, the slot
// machine's) and the tenth level's post-game chain, which keeps one routine more from then on,
// into the first half of the run, which the peaks are compared with.
constexpr int kLevels = engine::kIsDebugBuild ? 24 : 50;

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
            {"frames in use", framesInUse, true}};
  }
};

Census Take(engine::World& world) {
  Census census;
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
  const yolkrise::testing::TempDir data;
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
  yolkrise::app::AutoplayHooks hooks;
  hooks.onLevel = [&](const yolkrise::AutoplayLevelResult& level) { won = level.outcome == yolkrise::AutoplayOutcome::Won; };
  hooks.afterFrame = [&](engine::World& world) {
    const std::string scene = ActiveSceneName(world);
    if (scene == "EmptyScene" && lastScene != "EmptyScene" && won) {
      afterWins.push_back(Take(world));
      won = false;
    }
    lastScene = scene;
  };
  const yolkrise::AutoplayReport report = yolkrise::app::RunAutoplay(options, hooks).report;

  ASSERT_EQ(static_cast<int>(report.levels.size()), kLevels) << yolkrise::FormatSummary(report);
  for (const auto& level : report.levels)
    EXPECT_EQ(level.outcome, yolkrise::AutoplayOutcome::Won) << yolkrise::FormatLevelLine(level);

  // The last level's end is where the run stops, so the way to the last level is the last census.
  ASSERT_EQ(afterWins.size(), static_cast<std::size_t>(kLevels - 1));
  std::string history;
  for (std::size_t i = 0; i < afterWins.size(); ++i) {
    history += "after level " + std::to_string(i + 1) + ": " + std::to_string(afterWins[i].handedOut) + " handed out,";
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
  // Copies out of their pools when a census is taken are coins still flying from a burst (how
  // many depends on where the level end caught it); by the end of the run all are back.
  EXPECT_EQ(afterWins.back().handedOut, 0u) << history;

  // The save file loads as the game loads it and holds the levels won.
  const auto text = engine::ReadWholeFile(data.Path() / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(text);
  const auto save = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->LevelProgressionData.TotalLevelsFinished, report.LevelsWon());

  // Any warning fails the run.
  std::string warnings;
  for (const auto& line : log.Lines())
    if (line.level >= engine::LogLevel::Warning) warnings += line.text + "\n";
  EXPECT_EQ(warnings, "");
}

}  // namespace

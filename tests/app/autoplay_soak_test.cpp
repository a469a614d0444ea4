// Fifty levels of autoplay in one run, headless: what a long session leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay_run.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

constexpr int kLevels = 50;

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
  bool operator==(const Census&) const = default;
};

Census Take(const engine::World& world) {
  Census census;
  std::size_t carried = 0;
  for (const auto* pool : world.FindObjectsOfType<yolkrise::PoolManagerComponent>(true)) {
    census.pooled += pool->AllObjects().size();
    census.handedOut += static_cast<std::size_t>(pool->ActiveObjectCount());
    for (const auto& copy : pool->AllObjects())
      if (copy) carried += SubtreeSize(copy->GetTransform());
  }
  // The bird's fever aura loads its look at the first fever and keeps it, as an egg keeps its look.
  for (const auto* player : world.FindObjectsOfType<yolkrise::PlayerController>(true))
    if (const auto* aura = player->TieredShootyAuraEffectDisplayComponent.Get())
      if (const engine::GameObject* look = aura->CurrentDisplay()) carried += SubtreeSize(look->GetTransform());
  census.objects = world.LiveObjectCount() - carried;
  return census;
}

std::string ActiveSceneName(const engine::World& world) {
  const engine::SceneInfo* scene = world.FindScene(world.ActiveScene());
  return scene ? scene->name : std::string();
}

TEST(AutoplaySoak, FiftyLevelsLeaveNothingBehindKeepTheProgressInTheSaveAndLogNoError) {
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

  // The last level's end is where the run stops, so the way to level 50 is the last census.
  ASSERT_EQ(afterWins.size(), static_cast<std::size_t>(kLevels - 1));
  std::string history;
  for (std::size_t i = 0; i < afterWins.size(); ++i)
    history += "after level " + std::to_string(i + 1) + ": " + std::to_string(afterWins[i].objects) + " objects, " +
               std::to_string(afterWins[i].pooled) + " pooled, " + std::to_string(afterWins[i].handedOut) + " handed out\n";
  const Census& first = afterWins.front();
  const Census& last = afterWins.back();
  EXPECT_EQ(last.objects, first.objects) << history;
  EXPECT_EQ(last.pooled, first.pooled) << history;
  EXPECT_EQ(last.handedOut, 0u) << history;

  // The save file loads as the game loads it and holds the levels won.
  const auto text = engine::ReadWholeFile(data.Path() / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(text);
  const auto save = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->LevelProgressionData.TotalLevelsFinished, report.LevelsWon());

  std::string errors;
  for (const auto& line : log.Lines())
    if (line.level >= engine::LogLevel::Error) errors += line.text + "\n";
  EXPECT_EQ(errors, "");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "core/config/records/level_info.hpp"
#include "debug/autoplay/autoplay_bot.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::testing::BirdStrip;

// Every classic level of the first world, its shipped pieces laid side by side as the series
// generator lays them, played by the autoplay bot with the real bird: the content must let
// a bird that lays eggs at walls, gaps, spikes and enemies through without a death.
TEST(FirstWorldPlaythrough, TheBotPlaysEveryClassicLevelOfTheFirstWorldWithoutDying) {
  int played = 0;
  const auto config = yolkrise::testing::PieceTestWorld::ShippedConfiguration();
  ASSERT_FALSE(config->WorldPacks.empty());
  for (const yolkrise::LevelInfo& level : config->LevelConfig) {
    if (level.LevelOrder > config->WorldPacks.front().LevelCount || level.IsMiniGame) continue;
    BirdStrip strip;
    yolkrise::LevelPieceSeries series;
    series.Init(level, 0);
    float end = 0.0f;
    std::string ids;
    // The pieces, then a flat run-out after the last one.
    series.LevelPieceIDs.insert(series.LevelPieceIDs.end(), {"PC3", "PC3"});
    for (const std::string& id : series.LevelPieceIDs) {
      engine::GameObject* piece = engine::InstantiatePrefab("LevelPieces/" + id);
      ASSERT_NE(piece, nullptr) << id;
      piece->GetTransform().SetPosition({end, 0.0f, 0.0f});
      end += static_cast<float>(piece->GetComponent<yolkrise::LevelPieceBaseScript>()->LevelPieceWidth);
      ids += id + " ";
    }
    end -= 12.0f;  // the run-out
    strip.StartUp({1.0f, 0.46f});
    strip.World().CreateGameObject("Bot").AddComponent<yolkrise::AutoplayBot>();
    strip.StartGame();
    const double seconds = end / 4.0;  // the bird flies at 5 a second, a little slower over stacks
    strip.StepUntil([&] { return strip.BirdPosition().x > end || strip.Player().IsDead(); }, seconds);
    EXPECT_FALSE(strip.Player().IsDead()) << "level " << level.LevelOrder << " (" << ids << "): died at x "
                                          << strip.BirdPosition().x;
    EXPECT_GT(strip.BirdPosition().x, end) << "level " << level.LevelOrder << " (" << ids << ")";
    ++played;
  }
  EXPECT_GE(played, 8);
}

}  // namespace

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::testing::BirdStrip;

engine::GameObject& Place(const char* prefab, engine::Vec2 at) {
  engine::GameObject* object = engine::InstantiatePrefab(prefab);
  if (!object) throw std::runtime_error(std::string(prefab) + " cannot be made");
  object->GetTransform().SetPosition({at.x, at.y, 0.0f});
  return *object;
}

// The real bird flying along the ground through a row of shipped coins at its height and a shipped
// score trigger: it picks the coins up without being held up by them, and passing the trigger
// is one score event.
TEST(PieceContentWithTheBird, TheBirdPicksUpTheCoinsInItsWayAndScoresAtATrigger) {
  engine::LogCapture log;
  BirdStrip strip;
  strip.Ground(-10.0f, 100.0f);
  strip.StartUp({0.0f, 0.46f});
  engine::World& world = strip.World();
  // Coins at the height the pieces give them, met by the bird at different points of a step.
  std::vector<engine::InstanceId> coins;
  for (const float x : {5.0f, 6.37f, 7.71f, 9.0f})
    coins.push_back(Place("Prefabs/Coin", {x, 0.6f}).GetInstanceId());
  Place("Prefabs/ScoreTrigger", {10.0f, 0.0f});
  strip.StartGame();
  strip.StepSeconds(0.5);
  const float speed = strip.Player().CurrentSpeed();
  ASSERT_GT(speed, 0.0f);

  ASSERT_TRUE(strip.StepUntil([&] { return strip.BirdPosition().x >= 3.0f; }, 2.0));
  const double from = strip.Now();
  const float fromX = strip.BirdPosition().x;
  ASSERT_TRUE(strip.StepUntil([&] { return strip.BirdPosition().x >= 12.0f; }, 4.0));
  // Through the coins at its own speed: a coin is no wall, it is gone the step the bird touches it.
  EXPECT_NEAR(strip.Now() - from, (strip.BirdPosition().x - fromX) / speed, 3.0 / 60.0);
  for (const engine::InstanceId coin : coins) EXPECT_EQ(world.FindObject(coin), nullptr) << "every coin is taken";
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, static_cast<int>(coins.size()));
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().PointsEarnedInLevel, 1);  // level 1, no fever
  EXPECT_FALSE(strip.Player().IsDead());
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
}

// The bird left to run into the obstacle of a shipped piece, with no egg laid: it dies
// there, and the revive position is the revive point at the start of the piece after it.
struct DeathCase {
  const char* piece;
};

class DeathInAShippedPiece : public ::testing::TestWithParam<DeathCase> {
 protected:
  DeathInAShippedPiece() { yolkrise::RevivePointRegistry::RevivePoints().clear(); }
  ~DeathInAShippedPiece() override { yolkrise::RevivePointRegistry::RevivePoints().clear(); }
};

TEST_P(DeathInAShippedPiece, RevivesAtTheNextPiecesRevivePoint) {
  BirdStrip strip;
  float x = 0.0f;
  float nextPieceStart = 0.0f;
  for (const char* id : {"PC3", GetParam().piece, "LP1"}) {
    engine::GameObject& piece = Place((std::string("LevelPieces/") + id).c_str(), {x, 0.0f});
    nextPieceStart = x;
    x += static_cast<float>(piece.GetComponent<yolkrise::LevelPieceBaseScript>()->LevelPieceWidth);
  }
  strip.StartUp({1.0f, 0.46f});
  strip.StartGame();
  ASSERT_TRUE(strip.StepUntil([&] { return strip.Player().IsDead(); }, 4.0)) << "the bird runs into the obstacle";
  EXPECT_LT(strip.BirdPosition().x, nextPieceStart);
  auto* revive = strip.Player().GetGameObject().GetComponent<yolkrise::PlayerRevivePositionHandler>();
  ASSERT_NE(revive, nullptr);
  ASSERT_TRUE(revive->RevivePosition().has_value());
  EXPECT_FLOAT_EQ(revive->RevivePosition()->x, nextPieceStart + 1.5f);
  EXPECT_FLOAT_EQ(revive->RevivePosition()->y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Pieces, DeathInAShippedPiece,
                         ::testing::Values(DeathCase{"LP3"}, DeathCase{"LP7"}, DeathCase{"LP12"}),
                         [](const auto& info) { return std::string(info.param.piece); });

}  // namespace

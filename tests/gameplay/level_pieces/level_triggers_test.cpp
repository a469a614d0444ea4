/*
 * Drives the level-end, checkpoint and piece-entry triggers with tagged runners and checks what
 * they report. A test builds its objects from scene JSON in a PieceTestWorld, moves a runner
 * through the box with PassThrough, then reads the result from game-wide state such as
 * GameStateUtility, LevelProgressionService and the analytics data. The narrative test needs no
 * runner: it changes a fake narrative and sends a message instead. Handlers, observers and the
 * fake refer to locals, so they have to be unregistered before their test returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/facades/passive_narrative_service.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "core/persistence/persistence_service.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/levels/checkpoint_reached_message.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_end_trigger_controller.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using yolkrise::GameState;
using yolkrise::GameStateUtility;
using yolkrise::ObjectTag;
using yolkrise::testing::PieceTestWorld;

class LevelTriggersTest : public ::testing::Test {
 protected:
  // Moves a stand-in through a trigger standing at x = 5 and out again.
  void PassThrough(engine::GameObject& runner) {
    runner.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    // The trigger boxes here are 1 wide, so they span 4.5 to 5.5. A runner 0.9 wide overlaps one
    // at 5 and is well clear at 12, which makes the next pass a fresh entry.
    t.Step(3);
    runner.GetTransform().SetPosition({12.0f, 1.0f, 0.0f});
    t.Step(3);
  }

  // Declared before the world, so it is set up first and still stands while the world is torn
  // down.
  yolkrise::testing::PersistentSandbox sandbox;
  PieceTestWorld t;
};

TEST_F(LevelTriggersTest, OnlyTheHeadEndsTheLevelEachEntryIsHandedOverAndTheFlowWinsOnce) {
  // The object's y of 4 plus the offset of 10 centres the 40-high box at 14, so it reaches from -6
  // to 34 and a runner at y = 1 meets it.
  t.Build(R"({"objects": [{"name": "LevelEnd", "transform": {"position": {"x": 5, "y": 4}}, "components": [
      {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 40}, "Offset": {"x": 0, "y": 10}}},
      {"type": "LevelEndTriggerController"}]}]})");
  engine::GameObject& end = *t.world.FindGameObject("LevelEnd");
  t.Step();
  EXPECT_EQ(yolkrise::LevelEndFlow::LevelEnd(), &end);
  int crossings = 0;
  // Kept in a variable because Remove below needs the same handler; it writes to a local, so it
  // must not outlive the test.
  const auto counted = yolkrise::RunReports::Report<>::Handler([&crossings] { ++crossings; });
  yolkrise::RunReports::PlayerCrossedLevelEnd.Add(counted);
  GameStateUtility::State = GameState::InGame;

  for (ObjectTag tag : {ObjectTag::PlayerBody, ObjectTag::Unset}) PassThrough(t.AddRunner({0, 1, 0}, tag));
  EXPECT_EQ(GameStateUtility::State, GameState::InGame);  // the body and an egg do not win
  EXPECT_EQ(crossings, 0);
  engine::GameObject& head = t.AddRunner({0, 1, 0}, ObjectTag::PlayerHead);
  PassThrough(head);
  EXPECT_EQ(GameStateUtility::State, GameState::Win);
  // Read after the first win, so the later comparison isolates what the second crossing adds.
  const std::int32_t finished = yolkrise::LevelProgressionService::TotalLevelsFinished();
  // A second crossing reaches the flow too, which wins a game once: nothing advances again.
  head.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  // Frames at x = 0 keep the jump back from 12 separate from the new entry at 5.
  t.Step(3);
  PassThrough(head);
  EXPECT_EQ(crossings, 2);
  EXPECT_EQ(GameStateUtility::State, GameState::Win);
  EXPECT_EQ(yolkrise::LevelProgressionService::TotalLevelsFinished(), finished);
  yolkrise::RunReports::PlayerCrossedLevelEnd.Remove(counted);

  // Moved by the generator, the level end tells the game flow again.
  yolkrise::GameFlowManager::Reset();
  end.GetTransform().SetPosition({40.0f, 4.0f, 0.0f});
  t.Step();
  EXPECT_EQ(yolkrise::LevelEndFlow::LevelEnd(), &end);
}

// The passive narrative of the test: a character for every skin while `npcSkin` is set.
struct Narrative : yolkrise::IPassiveNarrative {
  // Empty means no character: CanSetupNPCForLevel then answers false. The skin passed in is
  // ignored, so the test switches characters through this field alone.
  std::string npcSkin;
  void UpdateFinishedLevelsForSkin(std::string_view) override {}
  bool CanShowAvailableNarrative(std::string_view) const override { return false; }
  bool CanSetupNPCForLevel(std::string_view) const override { return !npcSkin.empty(); }
  std::string NonPlayerSkinIDForPlayerSkin(std::string_view) const override { return npcSkin; }
};

TEST_F(LevelTriggersTest, TheLevelEndShowsTheNarrativeCharacterOfTheSkinAndFollowsEachEquippedSkin) {
  Narrative narrative;
  narrative.npcSkin = yolkrise::LevelEndTriggerController::kKingSpikySkinID;
  // Registered before Build, so the narrative is in place when the level end runs its first frame.
  yolkrise::PassiveNarrativeService::Register(&narrative);
  t.Build(R"({"objects": [{"name": "LevelEnd", "components": [{"type": "LevelEndTriggerController", "fields": {
      "_NPC": {"ref": "LevelEnd/NPC", "component": "SkinnableDisplayComponent"}, "_KingSpiky": {"ref": "LevelEnd/KingSpiky"}}}],
    "children": [{"name": "NPC", "components": [{"type": "SkinnableDisplayComponent"}]}, {"name": "KingSpiky"}]}]})");
  engine::GameObject& npc = *t.world.FindGameObject("NPC");
  engine::GameObject& king = *t.world.FindGameObject("KingSpiky");
  t.Step();
  // The special character stands by its own object; no skin is loaded for it.
  EXPECT_TRUE(king.ActiveSelf());
  EXPECT_FALSE(npc.ActiveSelf());
  EXPECT_EQ(npc.GetComponent<vantrel::runtime::SkinnableDisplayComponent>()->CurrentDisplay(), nullptr);

  // Equipping a skin with another character: the display stands in, the special one goes.
  narrative.npcSkin = "player.unknown";
  // The message is sent with default contents, so the new character can come only from the
  // narrative; npcSkin has to be changed before this call.
  vantrel::observing::ObserverHub::NotifyObservers(yolkrise::PlayerSkinEquippedMessage{});
  t.Step();
  EXPECT_FALSE(king.ActiveSelf());
  EXPECT_TRUE(npc.ActiveSelf());

  // A skin without a character: neither stands at the level end.
  narrative.npcSkin.clear();
  vantrel::observing::ObserverHub::NotifyObservers(yolkrise::PlayerSkinEquippedMessage{});
  t.Step();
  EXPECT_FALSE(king.ActiveSelf());
  EXPECT_FALSE(npc.ActiveSelf());
  // Takes back the pointer to the local narrative before it goes out of scope. The checks above
  // are EXPECTs, so a failed one still gets here.
  yolkrise::PassiveNarrativeService::Register(nullptr);
}

TEST_F(LevelTriggersTest, ACheckpointCountsOncePerPassAndTellsItsIndex) {
  auto& manager = t.world.CreateGameObject("Persistence");
  auto& persistence = manager.AddComponent<yolkrise::PersistenceManagerComponent>();
  // Persistence is started before the checkpoint is built, because the test later reads the
  // completed count from the current save file.
  persistence.StartRoutine(persistence.InitialiseComponent());
  std::vector<int> reached;
  const vantrel::observing::Observer<yolkrise::CheckpointReachedMessage> observer =
      [&](const yolkrise::CheckpointReachedMessage& m) { reached.push_back(m.CheckpointIndex); };
  yolkrise::CheckpointReachedMessage::AddObserver(observer);

  // Has to follow the world's constructor, which sets the index to 0, and precede Build, where the
  // new checkpoint takes the next one: 2 + 1 = 3.
  yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(2);
  t.Build(R"({"objects": [{"name": "Checkpoint", "transform": {"position": {"x": 5}}, "components": [
      {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 40}}},
      {"type": "CheckpointTrigger"}]}]})");
  auto& checkpoint = *t.world.FindGameObject("Checkpoint")->GetComponent<yolkrise::CheckpointTrigger>();
  EXPECT_EQ(checkpoint.CheckpointIndex, 3);  // counts on from the saved checkpoint

  PassThrough(t.AddRunner({0, 1, 0}, ObjectTag::Unset));  // an egg, say
  EXPECT_TRUE(reached.empty());
  engine::GameObject& bird = t.AddRunner({0, 1, 0}, ObjectTag::PlayerBody);
  PassThrough(bird);
  PassThrough(bird);  // after a revive: nothing more
  EXPECT_EQ(reached, (std::vector<int>{3}));
  // The save counts reached checkpoints, so it holds 1, while the analytics data keeps the index,
  // 3.
  EXPECT_EQ(yolkrise::PersistenceService::GetCurrentSaveFile()->CompletedCheckpointCount, 1);
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().Checkpoint, 3);
  // Its piece is reset by the pool: it can be reached again.
  checkpoint.ResetCheckpoint();
  PassThrough(bird);
  EXPECT_EQ(reached, (std::vector<int>{3, 3}));
  yolkrise::CheckpointReachedMessage::RemoveObserver(observer);
}

TEST_F(LevelTriggersTest, TheHeadEnteringAPieceReportsItToTheRunStatistics) {
  t.Build(R"({"objects": [{"name": "Piece", "components": [
      {"type": "LevelPieceBaseScript", "fields": {"PieceID": "LP7", "PieceIndex": 4}}],
      "children": [{"name": "Entry", "transform": {"position": {"x": 5}}, "components": [
        {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 40}}},
        {"type": "LevelPieceEntryTrigger", "fields": {"_LevelPieceBaseScript": {"ref": "Piece"}}}]}]}]})");
  // The body goes first: once the head has reported, its ID would already fill the analytics data
  // and hide a report made by the body.
  PassThrough(t.AddRunner({0, 1, 0}, ObjectTag::PlayerBody));
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().CurrentLevelPieceID, "");
  PassThrough(t.AddRunner({0, 1, 0}, ObjectTag::PlayerHead));
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().CurrentLevelPieceID, "LP7");
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().CurrentLevelPieceIndex, 4);
}

}  // namespace

/*
 * These tests follow level pieces through the pool: made from a prefab, handed out, parked, and
 * handed out again. Tests call the static LevelPiecePoolService, which passes requests to the pool
 * registered last, so several tests are about which pool is registered and what happens when there
 * is none. The rest cover the piece's own side: the delayed unload, its set-up flag and the place
 * of its unload trigger.
 */
#include <gtest/gtest.h>

#include "engine/scene/resources.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/level_pieces/level_piece_pool.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"

namespace {

using yolkrise::LevelPieceBaseScript;
using yolkrise::LevelPiecePool;
using yolkrise::LevelPiecePoolService;
using yolkrise::testing::PieceTestWorld;

class LevelPiecePoolTest : public ::testing::Test {
 protected:
  // Pieces A and B are 10 and 6 wide, and NoScript is a prefab that loads but lacks the piece
  // component. No pool is made here, because the tests differ in how many they need and when.
  LevelPiecePoolTest() {
    t.WritePiece("A", 10);
    t.WritePiece("B", 6);
    t.Write("LevelPieces/NoScript.json", R"({"name": "NoScript"})");
  }
  PieceTestWorld t;
};

TEST_F(LevelPiecePoolTest, PiecesComeBackFirstInFirstOutBeforeNewCopiesAreMade) {
  LevelPiecePool& pool = t.AddPool();
  LevelPieceBaseScript* first = LevelPiecePoolService::UnpoolLevelPiece("A");
  LevelPieceBaseScript* second = LevelPiecePoolService::UnpoolLevelPiece("A");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->PoolingID, "A");
  EXPECT_EQ(first->LevelPieceWidth, 10);

  first->IsUnloading = true;
  EXPECT_TRUE(LevelPiecePoolService::PoolLevelPiece(*first));
  EXPECT_TRUE(LevelPiecePoolService::PoolLevelPiece(*second));
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_FALSE(first->IsUnloading);  // reset when parked
  EXPECT_TRUE(first->SetupComplete);
  EXPECT_EQ(first->GetTransform().Position().x, -300.0f);
  EXPECT_EQ(pool.ParkedCount("A"), 2u);
  // The piece is already parked, so the call still reports success but the count stays at 2. A
  // double entry would let one object be handed out twice.
  EXPECT_TRUE(LevelPiecePoolService::PoolLevelPiece(*first));  // a second hand-back is not a second piece
  EXPECT_EQ(pool.ParkedCount("A"), 2u);

  // The first piece was parked before the second, so it comes back first. Once both are out the
  // store is empty, and the third request has to make a new copy.
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("A"), first);
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("A"), second);
  LevelPieceBaseScript* third = LevelPiecePoolService::UnpoolLevelPiece("A");
  EXPECT_NE(third, nullptr);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
}

TEST_F(LevelPiecePoolTest, BlankMissingAndUnsafeIdsGiveNoPiece) {
  t.AddPool();
  // Clearing the log after the pool is set up makes the check for zero lines cover just the two
  // blank requests. Blank IDs are passed over silently, while an unknown name is logged.
  t.log.Clear();
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece(""), nullptr);
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("  "), nullptr);
  EXPECT_EQ(t.log.Lines().size(), 0u);
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("Nope"), nullptr);
  EXPECT_TRUE(t.log.Contains("Missing Level Piece: Nope cannot be found for level: 0"));
  // An ID from a remote configuration never reaches outside the pieces' folder.
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("../LevelPieces/A"), nullptr);
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("/etc/passwd"), nullptr);
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("NoScript"), nullptr);
  EXPECT_TRUE(t.log.Contains("has no LevelPieceBaseScript"));
}

// Destroying the earlier pool must not clear the registration that the later one took over. The
// piece handed back afterwards has to end up parked in the second pool.
TEST_F(LevelPiecePoolTest, ALaterPoolReplacesTheEarlierOneWhichThenLeavesItAlone) {
  auto& firstObject = t.world.CreateGameObject("First");
  firstObject.AddComponent<LevelPiecePool>();
  LevelPiecePool& second = t.AddPool();
  LevelPieceBaseScript* piece = LevelPiecePoolService::UnpoolLevelPiece("B");
  ASSERT_NE(piece, nullptr);
  t.world.Destroy(&firstObject);
  t.Step();
  ASSERT_TRUE(LevelPiecePoolService::PoolLevelPiece(*piece));
  EXPECT_EQ(second.ParkedCount("B"), 1u);
}

TEST_F(LevelPiecePoolTest, WithoutAPoolAnUnloadedPieceIsDestroyed) {
  auto& poolObject = t.world.CreateGameObject("Pool");
  poolObject.AddComponent<LevelPiecePool>();
  // The piece is held through a Ref because it is about to be destroyed: the Ref then tests false,
  // which a raw pointer could not show.
  engine::Ref<LevelPieceBaseScript> piece = LevelPiecePoolService::UnpoolLevelPiece("B");
  t.world.Destroy(&poolObject);
  t.Step();
  EXPECT_EQ(LevelPiecePoolService::UnpoolLevelPiece("B"), nullptr);
  int raised = 0;
  piece->WillUnloadPiece.Add([&](LevelPieceBaseScript&) { ++raised; });
  // The event is still raised once with no pool to take the piece, and the object is gone without
  // another step.
  piece->Unload();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(piece);
}

TEST_F(LevelPiecePoolTest, APieceUnloadsOnceAfterTheDelayAndOnlyWhenSetUp) {
  t.AddPool();
  LevelPieceBaseScript* piece = LevelPiecePoolService::UnpoolLevelPiece("A");
  int raised = 0;
  piece->WillUnloadPiece.Add([&](LevelPieceBaseScript&) { ++raised; });
  piece->PromptUnload();  // not set up: nothing
  // 120 frames is longer than the unload delay, so a pending unload would have fired by now.
  t.Step(120);
  EXPECT_EQ(raised, 0);

  piece->SetupComplete = true;
  piece->PromptUnload();
  t.Step(30);
  // A repeated prompt must not restart the delay. If it did, only 61 frames would have counted at
  // the check after the last two steps, and the event would not have been raised yet.
  piece->PromptUnload();  // within the delay: the pending unload is kept
  t.Step(59);             // 89 frames: not yet 1.5 s
  EXPECT_EQ(raised, 0);
  // This makes 91 frames since the first prompt, just over the 90 that 1.5 s takes. The 120 frames
  // that follow show that the second prompt did not queue another unload.
  t.Step(2);
  EXPECT_EQ(raised, 1);
  t.Step(120);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
}

TEST_F(LevelPiecePoolTest, TheUnloadTriggerStandsTheLeewayBeyondTheRightEdge) {
  t.AddPool();
  LevelPieceBaseScript* piece = LevelPiecePoolService::UnpoolLevelPiece("A");
  piece->SetUnloaderLeeway(6);
  const engine::Vec3 trigger = piece->GetTransform().Find("Unload")->LocalPosition();
  // The trigger's x is the piece's width, a fixed 5 and the leeway: 10 + 5 + 6 = 21.
  EXPECT_EQ(trigger.x, 21.0f);
  EXPECT_EQ(trigger.y, -7.0f);
  // The point starts with non-zero values to show that HasCheckpoint overwrites it with zeros even
  // when it returns false.
  engine::Vec3 revivePoint{1, 2, 3};
  EXPECT_FALSE(piece->HasCheckpoint(revivePoint));
  EXPECT_EQ(revivePoint.x, 0.0f);
  EXPECT_EQ(revivePoint.y, 0.0f);
  piece->SetUnloadTriggerEnable(false);
  EXPECT_FALSE(piece->GetTransform().Find("Unload")->GetGameObject().ActiveSelf());
}

}  // namespace

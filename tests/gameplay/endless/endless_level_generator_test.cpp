// The challenge level's generator over hand-made pieces: A 10 wide, B 6, C 7, D 8 and the
// connector PC3 5 wide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "gameplay/endless/endless_level_generator.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"

namespace {

using yolkrise::EndlessLevelGenerator;
using yolkrise::LevelPieceBaseScript;
using yolkrise::testing::PieceTestWorld;

struct Laid {
  std::string id;
  float x;
  // Positions are compared exactly, which works because the piece widths and the offset of 100 are
  // whole numbers that a float holds without rounding.
  bool operator==(const Laid&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Laid& laid) { return out << laid.id << "@" << laid.x; }

class EndlessLevel : public ::testing::Test {
 protected:
  // The holder gets the same shared config that AddGenerator fills later, so the piece list can
  // change from case to case without another SetConfig.
  EndlessLevel() {
    t.WritePiece("A", 10);
    t.WritePiece("B", 6);
    t.WritePiece("C", 7);
    t.WritePiece("D", 8);
    t.WritePiece("PC3", 5);
    config->LevelPieceSet = {{"LPSet_BCD", "B:C:D"}};
    vantrel::AppConfigHolder::SetConfig(config);
    t.AddPool();
  }
  ~EndlessLevel() override { vantrel::AppConfigHolder::SetConfig(nullptr); }

  // A generator over the entries (all enabled), with its level end, its ground and a confiner.
  EndlessLevelGenerator& AddGenerator(const std::vector<std::string>& entries) {
    config->EndlessPieceListConfig.clear();
    for (const auto& name : entries) config->EndlessPieceListConfig.push_back({name, true});
    // Disabled as an entry of its own, D can still be laid as a member of LPSet_BCD, as the set
    // case below shows.
    config->EndlessPieceListConfig.push_back({"D", false});  // never drawn
    // The root stands at x 100, so that a mix-up of local and world positions would show. The
    // level end and its tiles start inactive because the goal is what switches them on.
    t.Build(R"({"objects": [
      {"name": "Endless", "transform": {"position": {"x": 100}}, "components": [{"type": "EndlessLevelGenerator", "fields": {
         "_LevelEndTrigger": {"ref": "Endless/LevelEnd"}, "_LevelEndTilemap": {"ref": "Endless/LevelEndTiles"},
         "_LevelConfiner": {"ref": "Endless/Confiner"}}}],
       "children": [{"name": "LevelEnd", "active": false}, {"name": "LevelEndTiles", "active": false},
         {"name": "Confiner", "components": [{"type": "PolygonCollider2D"},
           {"type": "LevelConfiner", "fields": {"_Height": 30, "_Collider2D": {"ref": "Endless/Confiner"}}}]}]}]})");
    generator = t.world.FindGameObject("Endless")->GetComponent<EndlessLevelGenerator>();
    return *generator;
  }
  // The live pieces, oldest first, with their local x.
  std::vector<Laid> Ring() const {
    std::vector<Laid> ring;
    for (const auto& piece : generator->LevelPieceQueue())
      if (piece) ring.push_back({piece->PieceID, piece->GetTransform().Position().x - 100.0f});
    return ring;
  }
  int ConfinerWidth() const {
    return t.world.FindGameObject("Endless")->GetTransform().Find("Confiner")->GetGameObject().GetComponent<yolkrise::LevelConfiner>()->Width();
  }

  std::shared_ptr<yolkrise::SharedAppConfig> config = std::make_shared<yolkrise::SharedAppConfig>();
  PieceTestWorld t;
  EndlessLevelGenerator* generator = nullptr;
};

TEST_F(EndlessLevel, LaysContentAndConnectorInTurnFromTheStart) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    std::vector<Laid> ring;
  };
  // Each piece starts where the one before it ends: B is 6 wide, so PC3 lies at 6, and with its 5
  // the next piece, C, starts at 11. Once D is through, the set starts over with B at 36.
  const std::vector<Case> cases = {
      {"a single entry",
       {"A"},
       {{"A", 0}, {"PC3", 10}, {"A", 15}, {"PC3", 25}, {"A", 30}, {"PC3", 40}, {"A", 45}, {"PC3", 55}, {"A", 60}, {"PC3", 70}}},
      {"a set, played through in its order",
       {"LPSet_BCD"},
       {{"B", 0}, {"PC3", 6}, {"C", 11}, {"PC3", 18}, {"D", 23}, {"PC3", 31}, {"B", 36}, {"PC3", 42}, {"C", 47}, {"PC3", 54}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddGenerator(c.entries).GenerateFirstLevelPieces();
    EXPECT_EQ(Ring(), c.ring);
    // NextPiecePosition is the end of the last piece: 70 + 5 = 75 for the single entry, hence a
    // confiner 76 wide, and 54 + 5 = 59, hence 60, for the set.
    EXPECT_EQ(ConfinerWidth(), 1 + static_cast<int>(generator->NextPiecePosition()));
    // The next case builds another object called Endless and finds it by name, so the old one has
    // to be gone first.
    t.world.Destroy(&generator->GetGameObject());
    t.Step();
  }
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

TEST_F(EndlessLevel, AnUnloadingPieceTakesTheStalePiecesBeforeItAndEachAddsOne) {
  AddGenerator({"A"}).GenerateFirstLevelPieces();
  LevelPieceBaseScript* third = generator->LevelPieceQueue()[2].Get();
  // The third piece is the A at 15; the pieces at 0 and 10 go with it. Their three replacements
  // start at 75, 85 and 90, and the last is 10 wide, which puts the next position at 100.
  third->Unload();  // the two before it had not unloaded yet
  const std::vector<Laid> ring = Ring();
  ASSERT_EQ(ring.size(), 10u);
  EXPECT_EQ(ring.front(), (Laid{"PC3", 25}));
  EXPECT_EQ(ring.back(), (Laid{"A", 90}));  // three new pieces after the ten: A, PC3, A
  EXPECT_EQ(generator->NextPiecePosition(), 100.0f);
  EXPECT_FALSE(third->GetGameObject().ActiveSelf());  // parked in the pool
}

TEST_F(EndlessLevel, TheGoalStopsGenerationOnceAndPlacesTheLevelEndAfterTheLastPiece) {
  AddGenerator({"A"}).GenerateFirstLevelPieces();
  generator->StopPieceGeneration();
  const float end = generator->NextPiecePosition();
  // After the goal an unload takes a piece without adding one, so ten live pieces become nine and
  // the end stays at 75.
  generator->LevelPieceQueue()[0]->Unload();
  generator->StopPieceGeneration();  // announced again: nothing moves
  EXPECT_EQ(end, 75.0f);
  EXPECT_EQ(generator->NextPiecePosition(), end);  // no piece came after the goal
  EXPECT_EQ(Ring().size(), 9u);
  const engine::Vec3 trigger = generator->LevelEndPosition();
  // LevelEndPosition is in world space while NextPiecePosition is local, hence the 100: the
  // trigger stands at 175.
  EXPECT_EQ(trigger.x, 100.0f + end);
  EXPECT_EQ(trigger.y, 4.0f);
  auto& root = generator->GetTransform();
  EXPECT_TRUE(root.Find("LevelEnd")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(root.Find("LevelEndTiles")->GetGameObject().ActiveSelf());
  EXPECT_EQ(root.Find("LevelEndTiles")->Position().x, 100.0f + end);
  // A later unload finds no parked piece in the ring to unload twice.
  generator->LevelPieceQueue()[1]->Unload();
  // Index 1 takes the stale piece at index 0 with it, so nine become seven.
  EXPECT_EQ(Ring().size(), 7u);
}

}  // namespace

/*
 * Follows a ghost from the death that makes it to the skin change that removes it. The Ghosts
 * helper brings the bird into flight in a chosen game type; Die then kills it and LoadLevel stands
 * in for the next attempt. The tests by game type check whether a ghost is made, how it looks and
 * whether the next level shows it. The last test calls PlayerGhostUtility directly to check
 * duplicates, checkpoint shifts and clearing. Ghosts are made hidden, so being in the handler's
 * list does not mean being visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/ghosts/player_ghost_handler_component.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/quality_switches.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::PlayerGhostHandlerComponent;
using yolkrise::PlayerGhostUtility;
using yolkrise::testing::BirdStrip;

// The bird of the test strip in flight, with the ghost handler and the death effect of the
// game manager's tree.
class Ghosts {
 public:
  explicit Ghosts(GameType type) {
    m_strip.Ground(-10.0f, 100.0f);
    m_strip.StartUp({0.0f, 0.46f});
    // Set before the game starts, so that the whole run, and the death in it, belongs to this
    // type.
    GameFlowManager::SetGameType(type);
    m_strip.StartGame();
    m_strip.StepSeconds(0.5);
  }
  PlayerGhostHandlerComponent& Handler() {
    return *m_strip.World().FindGameObject("PlayerGhosts")->GetComponent<PlayerGhostHandlerComponent>();
  }
  std::vector<GameObject*> GhostObjects() {
    std::vector<GameObject*> objects;
    // These are plain pointers without ownership, good only while the handler keeps its ghosts.
    for (const yolkrise::PlayerGhostInstance& ghost : Handler().Ghosts()) objects.push_back(ghost.Object.Get());
    return objects;
  }
  // Where the bird was when it died.
  Vec3 Die() {
    // Read before the death is handled, because the step that follows may move the bird and the
    // ghost is measured from this place.
    const Vec3 at = m_strip.Player().GetTransform().Position();
    m_strip.Player().HandlePlayerDeath();  // what a fatal contact calls
    m_strip.Step();
    return at;
  }
  // What the game flow does when the level is built again.
  void LoadLevel() {
    auto& level = m_strip.World().CreateGameObject("Level").AddComponent<yolkrise::LevelBaseScript>();
    // This call alone decides whether existing ghosts are shown; the level object itself is empty.
    GameFlowManager::HandleLevelLoaded(level);
    m_strip.Step();
  }

  // Declared before the strip, so it is in place while the strip is built and destroyed only after
  // it.
  yolkrise::testing::ScopedQualitySwitches quality;
  BirdStrip m_strip;
};

struct GameTypeCase {
  const char* name;
  GameType type;
  // Making and showing are separate: MiniGame makes a ghost on death but leaves it hidden on the
  // next attempt.
  bool makesGhost;
  bool showsGhostOnNextAttempt;
};

class GhostsByGameType : public ::testing::TestWithParam<GameTypeCase> {};

TEST_P(GhostsByGameType, ADeathLeavesAFadedTiltedCopyOfTheSkinThatTheClassicGamesShowNextTime) {
  const GameTypeCase& c = GetParam();
  Ghosts ghosts(c.type);
  const Vec3 died = ghosts.Die();
  // The shipped skin takes its dead pose and the death effect plays from its first frame.
  const engine::Animator* bird =
      ghosts.m_strip.Player().DisplayComponent->CurrentDisplay()->GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(bird->CurrentStateName(), "Dead");
  GameObject* puff = ghosts.m_strip.World().FindGameObject("Puff");
  ASSERT_NE(puff, nullptr);
  EXPECT_TRUE(puff->ActiveInHierarchy());
  ASSERT_NE(puff->GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(puff->GetComponent<engine::Animator>()->CurrentStateName(), "Puff");
  // Only one step has passed since the death, so a time near 0 shows that the effect was started
  // by it and had not been running before.
  EXPECT_LT(puff->GetComponent<engine::Animator>()->CurrentStateTime(), 0.1f);

  const std::vector<GameObject*> made = ghosts.GhostObjects();
  ASSERT_EQ(made.size(), c.makesGhost ? 1u : 0u);
  // Without a ghost made[0] would be out of range, and the game types that make none have nothing
  // more to check.
  if (!c.makesGhost) return;
  GameObject& ghost = *made[0];
  EXPECT_FALSE(ghost.ActiveSelf());  // made hidden, shown by the game flow
  // The ghost stands half a unit left of the death: a bird that died at x 2.5 leaves it at 2.0.
  // Height is kept, while depth is set to 0 whatever the bird's was.
  EXPECT_NEAR(ghost.GetTransform().Position().x, died.x - 0.5f, 1e-4f);
  EXPECT_NEAR(ghost.GetTransform().Position().y, died.y, 1e-4f);
  EXPECT_FLOAT_EQ(ghost.GetTransform().Position().z, 0.0f);
  EXPECT_FLOAT_EQ(ghost.GetTransform().Rotation(), 45.0f);
  EXPECT_EQ(ghost.GetTransform().Parent(), &ghosts.Handler().GetTransform());
  // Every sprite of the copy is half transparent and keeps its colour.
  const engine::GameObject* skin = ghosts.m_strip.Player().DisplayComponent->CurrentDisplay();
  ASSERT_NE(skin, nullptr);
  // The ghost is still inactive here, so the search has to include inactive objects.
  const auto sprites = ghost.GetComponentsInChildren<engine::SpriteRenderer>(true);
  const auto originals = skin->GetComponentsInChildren<engine::SpriteRenderer>(true);
  // The colours are compared by index, which needs equal counts. The check for an empty list keeps
  // the loop from passing without comparing anything.
  ASSERT_EQ(sprites.size(), originals.size());
  ASSERT_FALSE(sprites.empty());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    engine::Color expected = originals[i]->GetColor();
    // Alpha is set to 0.5, not multiplied: a sprite that was at 0.8 is expected at 0.5 too, not at
    // 0.4.
    expected.a = 0.5f;
    EXPECT_EQ(sprites[i]->GetColor(), expected);
  }

  ghosts.LoadLevel();
  // The same ghost object is looked at again, so it must have lived through the level load; only
  // its active flag may differ by type.
  EXPECT_EQ(ghost.ActiveSelf(), c.showsGhostOnNextAttempt);
  if (c.showsGhostOnNextAttempt) {
    const engine::Animator* pose = ghost.GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(pose, nullptr);
    // The pose has to hold after the hidden copy is switched on, not only at the moment it was
    // made.
    EXPECT_EQ(pose->CurrentStateName(), "Dead");
  }
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GhostsByGameType,
                         ::testing::Values(GameTypeCase{"Normal", GameType::Normal, true, true},
                                           GameTypeCase{"MiniGame", GameType::MiniGame, true, false},
                                           GameTypeCase{"DailyChallenge", GameType::DailyChallenge, false, false},
                                           GameTypeCase{"LiveEventChallenge", GameType::LiveEventChallenge, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST(GhostHandler, OneGhostPerPlaceMovedBackByPassedCheckpointsAndClearedWithASkinChange) {
  Ghosts ghosts(GameType::Normal);
  PlayerGhostUtility::CreateGhost({10.0f, 2.0f, -1.0f});
  PlayerGhostUtility::CreateGhost({10.0f + 1e-7f, 2.0f, 3.0f});  // the same place again
  // Half a unit in y makes this a new place. The depth of -1 and then 3 in the two calls above did
  // not, so two ghosts are expected.
  PlayerGhostUtility::CreateGhost({10.0f, 2.5f, 0.0f});
  const std::vector<GameObject*> made = ghosts.GhostObjects();
  ASSERT_EQ(made.size(), 2u);
  // A Ref reads as null once its object is destroyed; the raw pointers in made could not be asked
  // after that.
  const engine::Ref<GameObject> first = made[0];

  // Two checkpoints passed, then the level is built from the last of them.
  PlayerGhostUtility::AddCPAdjustment(30.0f);
  PlayerGhostUtility::AddCPAdjustment(12.0f);
  // The shift has to be applied before the reset, which sets the collected distance to 0; the
  // other way round the ghosts would stay put.
  PlayerGhostUtility::AdjustDistanceOfGhosts();
  PlayerGhostUtility::ResetCPAdjustment();
  // Made at 10 - 0.5 = 9.5, then moved back by both checkpoints together, 30 + 12 = 42, to -32.5.
  EXPECT_FLOAT_EQ(made[0]->GetTransform().Position().x, 9.5f - 42.0f);
  EXPECT_FLOAT_EQ(made[1]->GetTransform().Position().y, 2.5f);
  EXPECT_FLOAT_EQ(ghosts.Handler().CheckpointAdjustment(), 0.0f);

  // Ghosts of one skin go when the bird changes its skin.
  auto* gameplay = ghosts.m_strip.World().FindGameObject("Gameplay")->GetComponent<yolkrise::GameplayManagerComponent>();
  gameplay->ChangePlayerSkin("player.chicken", true);
  // Time passes before the checks, so the clearing need not be complete when ChangePlayerSkin
  // returns.
  ghosts.m_strip.StepSeconds(0.2);
  EXPECT_TRUE(ghosts.Handler().Ghosts().empty());
  EXPECT_EQ(first.Get(), nullptr);  // released, not just hidden
}

}  // namespace

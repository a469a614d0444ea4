/*
 * Runs the prefab flying enemy against a moving bird and follows its warning indicator from the
 * request to the return. The view registers itself with the static warning service, records each
 * requested position and hands out a new pooled indicator whose removal event bumps a counter. The
 * tests therefore see both ends of the exchange: the enemy asks for a warning when the bird
 * reaches the trigger, and gives it back when it comes into view or dies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/enemies/flying_enemy_controller.hpp"
#include "gameplay/enemies/flying_enemy_warning_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::FlyingEnemyController;
using yolkrise::FlyingEnemyWarningService;
using yolkrise::PoolableObject;
using yolkrise::testing::BirdStrip;

// The heads-up display's part: one indicator per warning, and what came back to it.
class WarningView : public yolkrise::IFlyingEnemyWarningView {
 public:
  explicit WarningView(BirdStrip& strip) : m_strip(strip) { FlyingEnemyWarningService::Register(this); }
  ~WarningView() override { FlyingEnemyWarningService::Register(nullptr); }
  WarningView(const WarningView&) = delete;
  WarningView& operator=(const WarningView&) = delete;

  PoolableObject* ShowFlyingEnemyWarning(engine::Vec3 position) override {
    shownAt.push_back(position);
    auto& indicator = m_strip.World().CreateGameObject("Indicator").AddComponent<PoolableObject>();
    // The removal event is the only sign that an indicator came back, so returned counts warnings
    // taken down, not warnings shown.
    indicator.PooledObjectRemove.Add([this] { ++returned; });
    return &indicator;
  }

  std::vector<engine::Vec3> shownAt;
  int returned = 0;

 private:
  BirdStrip& m_strip;
};

// The shipped flying enemy 30 units ahead of the bird, whose run has started.
struct WarningWorld {
  WarningWorld() {
    strip.Ground(-10.0f, 80.0f);
    engine::GameObject* object = engine::InstantiatePrefab("Prefabs/EnemyFlying");
    object->GetTransform().SetPosition({30.0f, 0.9f, 0.0f});
    enemy = object->GetComponentInChildren<FlyingEnemyController>();
    strip.StartUp({0.0f, 0.46f});
    strip.StartGame();
  }
  // The strip is declared before the view because the view keeps a reference to it; destruction
  // then runs the other way round, and the view unregisters while the strip still exists.
  BirdStrip strip;
  WarningView view{strip};
  FlyingEnemyController* enemy = nullptr;
};

TEST(FlyingEnemyWarning, TheBirdsHeadAnnouncesTheEnemyAndTheWarningGoesWhenTheEnemyComesIntoView) {
  WarningWorld t;
  ASSERT_NE(t.enemy, nullptr);
  ASSERT_TRUE(t.strip.StepUntil([&] { return !t.view.shownAt.empty(); }, 5.0)) << "no warning";
  EXPECT_NEAR(t.view.shownAt.front().x, 14.0f, 1e-4f);  // the warning trigger, 16 before the enemy
  EXPECT_TRUE(t.enemy->Indicator);
  EXPECT_FALSE(t.enemy->IsWarningHidden());

  ASSERT_TRUE(t.strip.StepUntil([&] { return t.enemy->IsWarningHidden(); }, 3.0));
  EXPECT_EQ(t.view.returned, 1);
  EXPECT_FALSE(t.enemy->Indicator);
  // Still one request: coming into view takes the warning down without asking for another.
  EXPECT_EQ(t.view.shownAt.size(), 1u);
  EXPECT_FALSE(t.strip.Player().IsDead());
}

TEST(FlyingEnemyWarning, AnEnemyKilledBeforeItIsSeenTakesItsWarningDownAtOnce) {
  WarningWorld t;
  ASSERT_TRUE(t.strip.StepUntil([&] { return !t.view.shownAt.empty(); }, 5.0));
  t.enemy->HandleEnemyDeath();
  // No frame is stepped after the death, so the indicator has to be returned inside
  // HandleEnemyDeath itself.
  EXPECT_EQ(t.view.returned, 1);
  EXPECT_FALSE(t.enemy->Indicator);
  // Brought back with its piece, it is announced again.
  t.enemy->ResetEnemy();
  EXPECT_FALSE(t.enemy->IsWarningHidden());
}

}  // namespace

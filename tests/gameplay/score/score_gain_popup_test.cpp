#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/gameplay_animation_manager_component.hpp"
#include "gameplay/score/gameplay_animation_service.hpp"
#include "gameplay/score/score_gain_animation_component.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/set_field.hpp"

namespace {

using yolkrise::FeverModeUtility;
using yolkrise::GameplayAnimationService;
using yolkrise::ScoreGainAnimationComponent;
using yolkrise::testing::BirdStrip;

// The popups the shipped pool has handed out and not yet taken back.
std::vector<ScoreGainAnimationComponent*> Shown(BirdStrip& strip) {
  std::vector<ScoreGainAnimationComponent*> shown;
  for (auto* popup : strip.World().FindObjectsOfType<ScoreGainAnimationComponent>())
    if (popup->Animator() && popup->Animator()->GetGameObject().ActiveSelf()) shown.push_back(popup);
  return shown;
}

TEST(ScoreGainPopups, InFeverModeEachScoreShowsAPopupAboveTheLastThatGoesBackWhenItsShowEnds) {
  BirdStrip strip;
  strip.Ground(-10.0f, 10.0f);
  strip.StartUp({0.0f, 0.46f});
  // The manager as the start scene has it, over the shipped bird's popup pool.
  auto& manager = strip.World().CreateGameObject("GameplayAnimations").AddComponent<yolkrise::GameplayAnimationManagerComponent>();
  ASSERT_TRUE(yolkrise::testing::SetField(manager, "ScoreGainPool",
                                          engine::Ref<yolkrise::PoolManagerComponent>(
                                              strip.World().FindGameObject("ScoreGainPool")->GetComponent<yolkrise::PoolManagerComponent>())));
  manager.StartRoutine(manager.InitialiseComponent());
  strip.Step();

  GameplayAnimationService::PlayerScored(7);
  strip.Step();
  EXPECT_TRUE(Shown(strip).empty()) << "outside fever mode no popup shows";

  // Two blocks score in fever mode: the game flow's score event shows each one's points.
  FeverModeUtility::ActivateFeverModeDirectly();
  const std::string points = "+" + std::to_string(yolkrise::GameFlowManager::PointsForScoreEvent());
  yolkrise::RunReports::PlayerScored.Raise();
  yolkrise::RunReports::PlayerScored.Raise();
  strip.Step();
  const std::vector<ScoreGainAnimationComponent*> shown = Shown(strip);
  ASSERT_EQ(shown.size(), 2u);
  for (const ScoreGainAnimationComponent* popup : shown) {
    EXPECT_EQ(popup->Text()->Text(), points);
    EXPECT_EQ(popup->GetTransform().LocalPosition(), (engine::Vec3{0.0f, 2.0f, 0.0f}));  // over the bird
    EXPECT_TRUE(popup->Animator()->IsInState(ScoreGainAnimationComponent::kShowState));
  }
  // Each popup sorts as one: the later over the earlier, each text over its own burst.
  const engine::SortingGroup* first = shown[0]->GetGameObject().GetComponent<engine::SortingGroup>();
  const engine::SortingGroup* second = shown[1]->GetGameObject().GetComponent<engine::SortingGroup>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->SortingOrder(), second->SortingOrder());
  for (const ScoreGainAnimationComponent* popup : shown)
    EXPECT_GT(popup->Text()->SortingOrder(), popup->Animator()->GetGameObject().GetComponent<engine::SpriteRenderer>()->SortingOrder());
  EXPECT_EQ(manager.SortingCounter(), 2);

  ASSERT_TRUE(strip.StepUntil([&] { return Shown(strip).empty(); }, 2.0)) << "the popups never went back";
  // A score outside fever mode starts the order again.
  FeverModeUtility::StopFeverMode();
  GameplayAnimationService::PlayerScored(12);
  EXPECT_EQ(manager.SortingCounter(), 0);
}

}  // namespace

// The level-end screen's progression row after real wins, in the game's start-up with its
// shipped worlds of ten levels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/gameplay/flow/flow_level_objects.hpp"
#include "tests/support/flow_world.hpp"
#include "tests/support/set_field.hpp"
#include "ui/screens/level_end/level_end_ui_mini_game_controller.hpp"
#include "ui/screens/level_progression/level_intro_controller.hpp"
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"

namespace {

using yolkrise::GameStateUtility;
using yolkrise::LevelProgressionSegmentUIController;
using yolkrise::LevelProgressionUIController;
using yolkrise::SegmentState;
using yolkrise::UIType;
using yolkrise::testing::FlowWorld;
namespace level = yolkrise::testing::flow_level;

engine::Vec2 IconAt(const LevelProgressionSegmentUIController& segment) {
  const engine::Transform* icon = segment.GetTransform().Find("Player");
  return icon->GetGameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
}

class LevelEndProgression : public ::testing::Test {
 protected:
  LevelEndProgression() : flow(level::kWinStrip) {}

  LevelProgressionUIController& Display() const {
    auto* screen = yolkrise::GameFlowManager::GameScene()->LevelEndUIController();
    return *screen->GetTransform().Find("Panel/Progression")->GetGameObject().GetComponent<LevelProgressionUIController>();
  }
  // Plays the level from the title to the level end and lets the row lay itself out.
  void WinLevel(int levelNumber) {
    flow.StartUp();
    ASSERT_TRUE(yolkrise::CurrentLevelUtility::TryToSetCurrentLevel(levelNumber));
    flow.Tap();
    ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
    ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::LevelEnd; }, 8.0));
    flow.Step(2);
  }

  FlowWorld flow;
};

TEST_F(LevelEndProgression, AWinInsideAWorldSlidesTheIconOntoTheNextLevelThenColoursIt) {
  WinLevel(1);
  LevelProgressionUIController& row = Display();
  EXPECT_FALSE(row.IsNextWorldTransition());
  ASSERT_EQ(row.CurrentSegment(), row.Segments()[1].Get());
  const LevelProgressionSegmentUIController& next = *row.CurrentSegment();
  EXPECT_EQ(row.Segments()[0]->State(), SegmentState::Complete);
  EXPECT_EQ(next.State(), SegmentState::Current);
  EXPECT_FLOAT_EQ(IconAt(next).x, next.AnchorPosition().x - 30.0f);
  flow.StepSeconds(1.1);  // pop-in, then the half-second slide
  EXPECT_FLOAT_EQ(IconAt(next).x, next.AnchorPosition().x);
  flow.StepSeconds(0.6);
  const engine::Color colour = next.GetGameObject().GetComponent<engine::ui::Image>()->GetColor();
  EXPECT_NEAR(colour.g, 0.796f, 0.01f);  // the current colour
}

TEST_F(LevelEndProgression, AWorldsLastWinShowsItCompleteAndSlidesTheIconOnToTheNextWorld) {
  WinLevel(10);
  LevelProgressionUIController& row = Display();
  EXPECT_TRUE(row.IsNextWorldTransition());
  for (const auto& segment : row.Segments()) EXPECT_EQ(segment->State(), SegmentState::Complete);
  ASSERT_EQ(row.CurrentSegment(), row.Segments()[9].Get());
  EXPECT_TRUE(row.CurrentSegment()->IsCurrentLevel());
  flow.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(IconAt(*row.CurrentSegment()).x, row.CurrentSegment()->AnchorPosition().x + 55.0f);
}

// The mini-game's level end: a world's last level holds its buttons while the scenery moves
// on to the next world (0.1 + 0.4 + 0.5 + 1.5 s from the screen's start), any other level
// offers them at once.
class MiniGameLevelEnd : public LevelEndProgression, public ::testing::WithParamInterface<int> {};

TEST_P(MiniGameLevelEnd, AWorldChangeKeepsTheButtonsOffForTwoAndAHalfSeconds) {
  const bool held = GetParam() == 10;
  flow.StartUp();
  yolkrise::GameFlowManager::SetGameType(yolkrise::GameType::MiniGame);  // as the mini-game scene does when it is made
  ASSERT_TRUE(yolkrise::CurrentLevelUtility::TryToSetCurrentLevel(GetParam()));
  flow.Tap();
  ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
  ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::LevelEndMini; }, 8.0));
  const auto* screen = dynamic_cast<const yolkrise::LevelEndUIMiniGameController*>(yolkrise::GameFlowManager::GameScene()->LevelEndUIMini());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->AreButtonsInteractable(), !held);
  flow.StepSeconds(2.4);
  EXPECT_EQ(screen->AreButtonsInteractable(), !held);
  flow.StepSeconds(0.2);
  EXPECT_TRUE(screen->AreButtonsInteractable());
}

INSTANTIATE_TEST_SUITE_P(WonLevels, MiniGameLevelEnd, ::testing::Values(10, 4));

// A row of three segments for worlds of ten levels: the won level's row has no segment
// for the next level (after level 3) or for the world's end (after level 10).
class LevelEndProgressionOfThree : public LevelEndProgression, public ::testing::WithParamInterface<int> {};

TEST_P(LevelEndProgressionOfThree, AWorldLongerThanTheRowNeitherBreaksNorAnimates) {
  flow.StartUp();
  LevelProgressionUIController& row = Display();
  std::vector<engine::Ref<LevelProgressionSegmentUIController>> three(row.Segments().begin(), row.Segments().begin() + 3);
  yolkrise::testing::SetField(row, "_Segments", three);
  ASSERT_TRUE(yolkrise::CurrentLevelUtility::TryToSetCurrentLevel(GetParam()));
  flow.Tap();
  ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
  ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::LevelEnd; }, 8.0));
  flow.StepSeconds(1.5);
  EXPECT_EQ(Display().CurrentSegment(), nullptr);
  for (const auto& segment : three) EXPECT_FALSE(segment->IsTransitionRunning());
}

INSTANTIATE_TEST_SUITE_P(WonLevels, LevelEndProgressionOfThree, ::testing::Values(3, 10));

TEST(LevelIntro, TheZoneIsTheLevelsPlaceInItsWorld) {
  struct Case {
    int level, count, zone;
  };
  for (const Case& c : {Case{10, 10, 10}, Case{11, 10, 1}, Case{1, 10, 1}, Case{23, 10, 3}, Case{4, 0, 4}, Case{4, -2, 4}})
    EXPECT_EQ(yolkrise::LevelIntroController::ZoneNumber(c.level, c.count), c.zone) << c.level << " of " << c.count;
}

}  // namespace

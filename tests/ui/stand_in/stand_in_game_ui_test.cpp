#include <gtest/gtest.h>

#include <string>

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/text_renderer.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "ui/stand_in/stand_in_game_ui.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::StandInGameUI;
using yolkrise::UIType;

// A scene with no screens of its own, switching by type as every scene manager does.
class ScreenlessScene final : public yolkrise::BaseSceneManager {
  ENGINE_COMPONENT("ScreenlessScene")
 protected:
  // Makes this scene the one GameFlowManager::GameUI() returns, which the test's first check
  // relies on.
  void Awake() override { RegisterWithGameFlow(); }
};

class StandInScreens : public ::testing::Test {
 protected:
  engine::World world;
  ScreenlessScene& scene = world.CreateGameObject("Scene").AddComponent<ScreenlessScene>();
  StandInGameUI& screens = world.CreateGameObject("StandInUI").AddComponent<StandInGameUI>();
};

struct Shown {
  // The pair is passed to SwapUI as it stands.
  UIType from;
  UIType to;
  const char* says;
};

TEST_F(StandInScreens, FollowTheScenesScreenSwitchesInItsTextRenderer) {
  EXPECT_EQ(GameFlowManager::GameUI(), &scene);  // the stand-in switches nothing itself
  EXPECT_EQ(screens.Text(), StandInGameUI::kTitleText);
  // The table keeps only a pointer to these characters, so the string needs a name and must
  // outlive the loop.
  const std::string levelEnd = std::string("score 0\n") + StandInGameUI::kLevelEndText;
  const Shown steps[] = {
      {UIType::Title, UIType::Gameplay, "score 0"},
      {UIType::Gameplay, UIType::GameOver, "score 0\ntap to restart"},
      {UIType::GameOver, UIType::Title, StandInGameUI::kTitleText},
      {UIType::Title, UIType::Gameplay, "score 0"},
      {UIType::Gameplay, UIType::LevelEnd, levelEnd.c_str()},
      // The narrative shows over the level end, which keeps its offer.
      {UIType::Gameplay, UIType::PassiveNarrative, levelEnd.c_str()},
  };
  for (const Shown& step : steps) {
    scene.SwapUI(step.from, step.to);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(screens.GetGameObject().GetComponent<engine::TextRenderer>()->Text(), step.says)
        << static_cast<int>(step.from) << " -> " << static_cast<int>(step.to);
  }
}

}  // namespace

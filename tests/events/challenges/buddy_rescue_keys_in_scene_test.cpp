// Rescue keys in the challenge scene as a daily challenge plays it: the bird touching a key
// counts it, a copy flies to the key icon, which bounces as it chimes; the requirement met
// takes every key away, and the cage beside the level end shows the count it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/sound_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "engine/render/sprite_renderer.hpp"  // before the animator, whose header needs it complete
#include "engine/animation/animator.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/endless/buddy_rescue_key_flight.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/endless/endless_scene_manager.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/level_pieces/buddy_rescue_key_controller.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::GameFlowManager;

struct KeySceneSounds : yolkrise::ISoundManager {
  std::vector<std::string> played;
  bool ContainsKey(std::string_view) const override { return true; }
  void PlaySFX(std::string_view key, float) override { played.emplace_back(key); }
  void ResetBGMToMainBGM(float) override {}
};

std::vector<yolkrise::BuddyRescueKeyController*> KeysShown(engine::World& world) {
  std::vector<yolkrise::BuddyRescueKeyController*> shown;
  for (auto* key : world.FindObjectsOfType<yolkrise::BuddyRescueKeyController>())
    if (key->GetGameObject().ActiveInHierarchy()) shown.push_back(key);
  return shown;
}

TEST(BuddyRescueKeysInScene, TouchedKeysCountFlyToTheIconAndTheRequirementTakesThemAllAway) {
  engine::Random::InitState(1);
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  yolkrise::SharedAppConfig::LocalConfig()->GameConfig.BuddyRescueKeyProbabilityInPercent = 100;
  auto& record = *yolkrise::SaveFileAccessor::BuddyRescueProgressionData();
  record.TotalKeysCollected = 48;
  record.CurrentKeyRequirement = 50;
  GameFlowManager::SetGameType(yolkrise::GameType::DailyChallenge);
  engine::Random::InitState(4);
  engine::SceneManager::Find()->LoadScene("EndlessScene");
  ASSERT_TRUE(game.StepUntilScene("EndlessScene", 2.0));
  ASSERT_TRUE(game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 1.0));
  KeySceneSounds sounds;
  yolkrise::SoundService::Register(&sounds);
  GameFlowManager::HandleStartButtonPressed(false);
  game.Step(2);
  auto* destination = yolkrise::AnimatedBuddyRescueKeyManagerComponent::DestinationKeyController();
  ASSERT_NE(destination, nullptr);

  std::vector<yolkrise::BuddyRescueKeyController*> keys = KeysShown(game.World());
  ASSERT_GE(keys.size(), 3u) << "every piece of the challenge holds a key at 100%";
  yolkrise::PlayerController& bird = *GameFlowManager::Player();
  // The 49th key: counted, gone from its piece, flown to the icon.
  const engine::Vec3 first = keys[0]->GetTransform().Position();
  bird.Body.Get()->SetPosition({first.x, first.y});
  game.Step(2);
  // Held where it took the key: a few steps on lies the piece's obstacle, and a death would
  // hide the display, icon and all, before the key lands.
  bird.Body.Get()->SetSimulated(false);
  EXPECT_TRUE(keys[0]->IsCollected());
  EXPECT_FALSE(keys[0]->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(record.TotalKeysCollected, 49);
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().KeysCollected, 1);
  yolkrise::AnimatedPoolableController* flying = nullptr;
  for (auto* key : game.World().FindObjectsOfType<yolkrise::AnimatedPoolableController>())
    if (key->IsAnimating()) flying = key;
  ASSERT_NE(flying, nullptr);
  // The key ends its flight on the display's icon as the following camera shows it then.
  const engine::Camera* camera = yolkrise::RenderCameraComponent::UiCamera();
  const auto* iconRect = destination->GetGameObject().GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(iconRect, nullptr) << "the icon is the display's";
  engine::Vec3 endOnScreen{};
  float largest = 1.0f;
  ASSERT_TRUE(game.StepUntil([&] {
    if (flying && flying->IsAnimating()) endOnScreen = camera->WorldToScreenPoint(flying->GetTransform().Position());
    else flying = nullptr;
    largest = std::max(largest, destination->GetTransform().LocalScale().x);
    return largest > 1.2f;
  }, 3.0)) << "the icon bounces when the key arrives";
  const engine::Rect icon = iconRect->ScreenRect();
  EXPECT_TRUE(endOnScreen.x >= icon.x && endOnScreen.x <= icon.x + icon.width && endOnScreen.y >= icon.y &&
              endOnScreen.y <= icon.y + icon.height)
      << endOnScreen.x << "," << endOnScreen.y << " outside the icon at " << icon.x << "," << icon.y;
  EXPECT_FALSE(bird.IsDead()) << "the bird lives on while the icon bounces";
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "SFX_InGame_Coin"), 1);
  game.StepSeconds(1.0);
  EXPECT_NEAR(destination->GetTransform().LocalScale().x, 1.0f, 0.01f);

  // The 50th: the rescue, every key taken away, the level end and its cage placed.
  const engine::Vec3 second = keys[1]->GetTransform().Position();
  bird.Body.Get()->SetSimulated(true);
  bird.Body.Get()->SetPosition({second.x, second.y});
  game.Step(2);
  EXPECT_EQ(record.TotalKeysCollected, 50);
  EXPECT_EQ(record.CurrentKeyRequirement, 110);
  EXPECT_TRUE(KeysShown(game.World()).empty());
  auto* scene = dynamic_cast<yolkrise::EndlessSceneManager*>(GameFlowManager::GameScene());
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->IsGoalReached());
  auto* cage = game.World().FindObjectOfType<yolkrise::BuddyRescueLevelEndCage>();
  ASSERT_NE(cage, nullptr);
  const engine::Transform* text = cage->GetTransform().Find("Progress/Text");
  ASSERT_NE(text, nullptr);
  // The count the run started with: one short of its requirement.
  EXPECT_EQ(text->GetGameObject().GetComponent<engine::TextRenderer>()->Text(), "49/50");
  // Shown for the first time, its door's animator wakes with it and still takes the key goal's state.
  const engine::Transform* doorObject = cage->GetTransform().Find("Door");
  ASSERT_NE(doorObject, nullptr);
  const auto* door = doorObject->GetGameObject().GetComponent<engine::Animator>();
  ASSERT_NE(door, nullptr);
  game.Step(2);
  EXPECT_TRUE(door->IsInState("WithProgressBar")) << door->CurrentStateName();
  // The level end follows the last piece; crossing it wins, and the cage opens a second later.
  const engine::Vec3 end = scene->LevelGenerator()->LevelEndPosition();
  bird.ResetPlayerObject();
  bird.Body.Get()->SetPosition({end.x, end.y});
  ASSERT_TRUE(game.StepUntil([] { return yolkrise::GameStateUtility::IsInWinState(); }, 5.0));
  EXPECT_FALSE(cage->DidStartAnimation());
  EXPECT_TRUE(game.StepUntil([cage] { return cage->DidStartAnimation(); }, 1.5));
  game.StepSeconds(1.0);
  EXPECT_TRUE(door->IsInState("Open")) << door->CurrentStateName();
  EXPECT_LT(door->GetTransform().LocalScale().y, 0.1f) << "the bars are up";
  EXPECT_EQ(game.log.Count("no trigger parameter"), 0);
  yolkrise::SoundService::Register(nullptr);
}

}  // namespace

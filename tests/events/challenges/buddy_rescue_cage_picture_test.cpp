// The rescue cage beside the challenge's level end, drawn headless in both languages at two
// window sizes: the caged buddy, its call for help and the count "49/50".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/endless/endless_scene_manager.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/player/player_controller.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "tests/support/headless_game.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::GameFlowManager;

class CagePicture : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CagePicture, TheCageShowsItsBuddyItsCallAndOneKeyShortOfTheRequirement) {
  const auto [width, height] = GetParam();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  yolkrise::SaveFileAccessor::BuddyRescueProgressionData()->CurrentKeyRequirement = 50;
  GameFlowManager::SetGameType(yolkrise::GameType::DailyChallenge);
  engine::SceneManager::Find()->LoadScene("EndlessScene");
  ASSERT_TRUE(game.StepUntil([] { return dynamic_cast<yolkrise::EndlessSceneManager*>(GameFlowManager::GameScene()) != nullptr; }, 5.0));
  game.StepSeconds(1.0);
  // The buddy played for (its rule comes with the configuration; here the duck).
  yolkrise::BuddyRescueLevelEndCage::CurrentSkinKey = "player.duck";
  GameFlowManager::HandleStartButtonPressed(false);
  game.StepSeconds(0.2);
  yolkrise::BuddyRescueKeyRequirementMetEvent::NotifyObservers();
  auto* scene = dynamic_cast<yolkrise::EndlessSceneManager*>(GameFlowManager::GameScene());
  ASSERT_NE(scene, nullptr);
  const engine::Vec3 end = scene->LevelGenerator()->LevelEndPosition();
  auto* cage = game.World().FindObjectOfType<yolkrise::BuddyRescueLevelEndCage>();
  ASSERT_NE(cage, nullptr);
  EXPECT_NEAR(cage->GetTransform().Position().x, end.x + yolkrise::EndlessSceneManager::kCageOffsetX, 0.01f);
  // The camera held over the cage, as a player reaching the level end sees it.
  for (const char* follower : {"CameraController", "Camera"})
    if (engine::GameObject* object = game.World().FindGameObject(follower)) object->SetActive(false);
  engine::GameObject* camera = game.World().FindGameObject("Main Camera");
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 at = cage->GetTransform().Position();
  camera->GetTransform().SetPosition({at.x - 2.0f, at.y + 1.0f, -10.0f});
  game.StepSeconds(0.5);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    ASSERT_EQ(yolkrise::Localiser::CurrentLanguage(), language);
    // The cage reads its texts as it is shown: shown again in this language.
    cage->GetGameObject().SetActive(false);
    cage->GetGameObject().SetActive(true);
    game.StepSeconds(0.5);
    const auto* progress = cage->GetTransform().Find("Progress/Text")->GetGameObject().GetComponent<engine::TextRenderer>();
    const auto* speech = cage->GetTransform().Find("Speech/Text")->GetGameObject().GetComponent<engine::TextRenderer>();
    EXPECT_EQ(progress->Text(), "49/50");
    EXPECT_EQ(speech->Text(), yolkrise::Localiser::Localise("buddyrescue.dialoguetext"));
    const auto* buddy = cage->GetTransform().Find("Buddy")->GetGameObject().GetComponent<vantrel::runtime::SkinnableDisplayComponent>();
    EXPECT_NE(buddy->CurrentDisplay(), nullptr) << "the caged buddy shows";
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(game.Screenshot(folder / ("yolkrise_screen_rescue_cage_" + std::string(language) + "_" + std::to_string(width) + "x" +
                                          std::to_string(height) + ".png")));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CagePicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace

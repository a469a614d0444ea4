// The rescue cage beside the challenge's level end, drawn headless in both languages at two
// window sizes: the caged buddy, its call for help and the count "49/50", then the bars lifting
// as the level is won.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "engine/render/sprite_renderer.hpp"  // before the animator, whose header needs it complete
#include "engine/animation/animator.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/endless/buddy_rescue_key_flight.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/endless/endless_scene_manager.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "tests/support/headless_game.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::GameFlowManager;

engine::Animator* CagePictureDoorAnimator(yolkrise::BuddyRescueLevelEndCage& cage) {
  engine::Transform* door = cage.GetTransform().Find("Door");
  return door ? door->GetGameObject().GetComponent<engine::Animator>() : nullptr;
}

// The daily challenge's scene as the title opens it, drawn at the size under test, with a
// record of so many keys towards fifty.
class ChallengePicture : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  ::testing::AssertionResult OpenChallenge(std::int32_t keysCollected, yolkrise::GameType type = yolkrise::GameType::DailyChallenge) {
    const auto [width, height] = GetParam();
    game.DrawAt(width, height);
    if (!game.ReachTitleWithAdverts()) return ::testing::AssertionFailure() << "the title never showed";
    auto& record = *yolkrise::SaveFileAccessor::BuddyRescueProgressionData();
    record.TotalKeysCollected = keysCollected;
    record.CurrentKeyRequirement = 50;
    GameFlowManager::SetGameType(type);
    engine::SceneManager::Find()->LoadScene("EndlessScene");
    if (!game.StepUntil([] { return dynamic_cast<yolkrise::EndlessSceneManager*>(GameFlowManager::GameScene()) != nullptr; }, 5.0))
      return ::testing::AssertionFailure() << "the challenge scene never opened";
    return ::testing::AssertionSuccess();
  }
  // A screen reads its texts as it is shown: shown again in this language.
  void ShowIn(const char* language, engine::GameObject& screen) {
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    screen.SetActive(false);
    screen.SetActive(true);
    game.StepSeconds(1.0);
  }
  // The run started and the bird killed at once: the challenge's game over, once shown.
  ::testing::AssertionResult LoseTheRun(yolkrise::BaseUIController*& over) {
    if (!game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 2.0)) return ::testing::AssertionFailure() << "no input";
    GameFlowManager::HandleStartButtonPressed(false);
    game.StepSeconds(0.2);
    GameFlowManager::Player()->HandlePlayerDeath();
    if (!game.StepUntil([&] {
          over = GameFlowManager::GameScene()->GameOverUIController();
          return over && over->GetGameObject().ActiveInHierarchy();
        }, 3.0))
      return ::testing::AssertionFailure() << "no game over";
    return ::testing::AssertionSuccess();
  }
  std::filesystem::path PictureFile(const std::string& name, const std::string& language) const {
    const auto [width, height] = GetParam();
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / ("yolkrise_screen_" + name + "_" + language + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  }

  yolkrise::testing::HeadlessGame game;
};

class CagePicture : public ChallengePicture {};

TEST_P(CagePicture, TheCageShowsItsBuddyItsCallAndOneKeyShortOfTheRequirement) {
  ASSERT_TRUE(OpenChallenge(0));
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
    engine::Animator* door = CagePictureDoorAnimator(*cage);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsInState("WithProgressBar")) << door->CurrentStateName();
    EXPECT_TRUE(game.Screenshot(PictureFile("rescue_cage", language)));
    // Won: the bars lift into the lintel and the buddy stands free.
    cage->StartAnimation();
    game.StepSeconds(0.4);
    EXPECT_TRUE(door->IsInState("Open")) << door->CurrentStateName();
    const float lifting = door->GetTransform().LocalScale().y;
    EXPECT_LT(lifting, 0.9f);
    EXPECT_GT(lifting, 0.1f);
    EXPECT_TRUE(game.Screenshot(PictureFile("rescue_cage_opening", language)));
    game.StepSeconds(1.0);
    EXPECT_TRUE(door->IsInState("Open"));
    EXPECT_LT(door->GetTransform().LocalScale().y, 0.1f) << "the bars stay up";
    EXPECT_TRUE(cage->GetTransform().Find("Progress")->GetGameObject().ActiveSelf());
  }
  // A goal that is not keys (a live event's other mission): no count, the cage closed all the same.
  yolkrise::BuddyRescueLevelEndCage::IsKeyRequirement = false;
  cage->GetGameObject().SetActive(false);
  cage->GetGameObject().SetActive(true);
  game.StepSeconds(0.2);
  engine::Animator* door = CagePictureDoorAnimator(*cage);
  EXPECT_TRUE(door->IsInState("NoProgressBar")) << door->CurrentStateName();
  EXPECT_NEAR(door->GetTransform().LocalScale().y, 1.0f, 0.01f);
  EXPECT_FALSE(cage->GetTransform().Find("Progress")->GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CagePicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

yolkrise::AnimatedPoolableController* KeyFlightPictureFlyingKey(engine::World& world) {
  for (auto* key : world.FindObjectsOfType<yolkrise::AnimatedPoolableController>())
    if (key->IsAnimating()) return key;
  return nullptr;
}

// A collected key's copy on its way to the display's key icon, drawn as it nears the icon; the
// camera moves on during the flight, and the key still ends on the icon.
class KeyFlightPicture : public ChallengePicture {};

TEST_P(KeyFlightPicture, AKeyFliesToTheDisplaysKeyIconWhereverTheCameraGoes) {
  ASSERT_TRUE(OpenChallenge(0));
  const int height = GetParam().second;
  game.StepSeconds(1.0);
  GameFlowManager::HandleStartButtonPressed(false);
  game.StepSeconds(0.2);
  // The bird held where it stands, so the run goes on while keys fly.
  GameFlowManager::Player()->Body.Get()->SetSimulated(false);
  for (const char* follower : {"CameraController", "Camera"})
    if (engine::GameObject* object = game.World().FindGameObject(follower)) object->SetActive(false);
  auto* icon = yolkrise::AnimatedBuddyRescueKeyManagerComponent::DestinationKeyController();
  ASSERT_NE(icon, nullptr) << "the display's key icon takes the keys";
  const auto* iconRect = icon->GetGameObject().GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(iconRect, nullptr);
  engine::GameObject* cameraObject = game.World().FindGameObject("Main Camera");
  ASSERT_NE(cameraObject, nullptr);
  const engine::Camera* camera = cameraObject->GetComponent<engine::Camera>();
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    // Collected at the lower right of the view.
    const engine::Vec3 eye = cameraObject->GetTransform().Position();
    yolkrise::BuddyRescueKeyCollectedMessage::NotifyObservers(eye.x + 4.0f, eye.y - 3.0f);
    yolkrise::AnimatedPoolableController* key = KeyFlightPictureFlyingKey(game.World());
    ASSERT_NE(key, nullptr);
    const engine::Vec3 start = camera->WorldToScreenPoint(key->GetTransform().Position());
    EXPECT_NEAR(start.x, camera->WorldToScreenPoint({eye.x + 4.0f, 0.0f, 0.0f}).x, 0.5f) << "it starts where the key was";
    // The camera runs on mid-flight: the icon stays put on the screen, so the key must follow it.
    game.StepSeconds(0.05);
    cameraObject->GetTransform().SetPosition({eye.x + 3.0f, eye.y, eye.z});
    engine::Vec3 last = key->GetTransform().Position();
    bool pictured = false;
    ASSERT_TRUE(game.StepUntil([&] {
      if (!key->IsAnimating()) return true;
      last = key->GetTransform().Position();
      const engine::Vec3 at = camera->WorldToScreenPoint(last);
      const engine::Vec2 target = iconRect->PivotOnScreen();
      if (!pictured && std::hypot(at.x - target.x, at.y - target.y) < 0.12f * static_cast<float>(height)) {
        EXPECT_TRUE(game.Screenshot(PictureFile("key_flight", language)));
        pictured = true;
      }
      return false;
    }, 2.0));
    EXPECT_TRUE(pictured);
    // It ended on the icon as the screen shows it.
    const engine::Vec3 end = camera->WorldToScreenPoint(last);
    const engine::Rect box = iconRect->ScreenRect();
    EXPECT_GE(end.x, box.x);
    EXPECT_LE(end.x, box.x + box.width);
    EXPECT_GE(end.y, box.y);
    EXPECT_LE(end.y, box.y + box.height);
    game.StepSeconds(1.0);
  }
  // The display hidden mid-flight (as at a death): the key goes back to its pool.
  const engine::Vec3 eye = cameraObject->GetTransform().Position();
  yolkrise::BuddyRescueKeyCollectedMessage::NotifyObservers(eye.x + 4.0f, eye.y - 3.0f);
  yolkrise::AnimatedPoolableController* key = KeyFlightPictureFlyingKey(game.World());
  ASSERT_NE(key, nullptr);
  game.StepSeconds(0.05);
  icon->GetTransform().Parent()->GetGameObject().SetActive(false);
  game.StepSeconds(0.1);
  EXPECT_FALSE(key->IsAnimating());
  EXPECT_FALSE(key->GetGameObject().ActiveSelf()) << "back in its pool";
  EXPECT_EQ(yolkrise::AnimatedBuddyRescueKeyManagerComponent::DestinationKeyController(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeyFlightPicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

// A challenge lost after twelve of fifty keys: the game over's cage counts them.
class GameOverKeysPicture : public ChallengePicture {};

TEST_P(GameOverKeysPicture, TheGameOverOfAChallengeShowsTheKeysCollectedOfTheRequirement) {
  ASSERT_TRUE(OpenChallenge(12));
  yolkrise::BaseUIController* over = nullptr;
  ASSERT_TRUE(LoseTheRun(over));
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    ShowIn(language, over->GetGameObject());
    const engine::Transform* count = over->GetTransform().Find("Panel/Scores/KeysCount");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(count->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), "12/50");
    // King Spiky's taunt stands whole on the screen, clear of the panel, at either shape.
    const engine::Rect bubble = over->GetTransform().Find("SpeechBubble")->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::Rect panel = over->GetTransform().Find("Panel")->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_GE(bubble.x, 0.0f);
    EXPECT_LE(bubble.x + bubble.width, panel.x);
    EXPECT_TRUE(game.Screenshot(PictureFile("game_over_keys", language)));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameOverKeysPicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

bool GameOverCagesPictureOverlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A live-event challenge lost: its three caged buddies stand beside the panel, each whole on
// the screen, clear of the panel and of one another, at either shape and in either language.
class GameOverCagesPicture : public ChallengePicture {};

TEST_P(GameOverCagesPicture, TheLiveEventsThreeCagedBuddiesStandClearOfThePanel) {
  const auto [width, height] = GetParam();
  ASSERT_TRUE(OpenChallenge(0, yolkrise::GameType::LiveEventChallenge));
  yolkrise::BaseUIController* over = nullptr;
  ASSERT_TRUE(LoseTheRun(over));
  const auto screenRect = [&](const std::string& path) {
    const engine::Transform* element = over->GetTransform().Find(path);
    EXPECT_NE(element, nullptr) << path;
    EXPECT_TRUE(element && element->GetGameObject().ActiveInHierarchy()) << path << " is shown";
    return element ? element->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect() : engine::Rect{};
  };
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    ShowIn(language, over->GetGameObject());
    const engine::Rect panel = screenRect("Panel");
    std::vector<engine::Rect> cages;
    for (const char* item : {"CagedItems/Item0", "CagedItems/Item1", "CagedItems/Item2"}) {
      SCOPED_TRACE(item);
      const engine::Rect cage = screenRect(item);
      EXPECT_FALSE(GameOverCagesPictureOverlap(cage, panel));
      EXPECT_GE(cage.x, panel.x + panel.width) << "right of the panel";
      EXPECT_LE(cage.x + cage.width, static_cast<float>(width));
      EXPECT_GE(cage.y, 0.0f);
      EXPECT_LE(cage.y + cage.height, static_cast<float>(height));
      for (const engine::Rect& other : cages) EXPECT_FALSE(GameOverCagesPictureOverlap(cage, other)) << "one cage over another";
      cages.push_back(cage);
    }
    EXPECT_TRUE(game.Screenshot(PictureFile("game_over_cages", language)));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameOverCagesPicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

std::string ChallengeTitlePictureText(const engine::Transform& root, const char* path) {
  const engine::Transform* element = root.Find(path);
  const auto* text = element ? element->GetGameObject().GetComponent<engine::ui::Text>() : nullptr;
  return text && element->GetGameObject().ActiveInHierarchy() ? text->GetText() : std::string{};
}

// The challenge scene as it opens: its own title, the challenge's name and the tap to start
// the run, without the game scene's menu buttons.
class ChallengeTitlePicture : public ChallengePicture {};

TEST_P(ChallengeTitlePicture, TheChallengeOpensOnItsTitleWithATapToStart) {
  ASSERT_TRUE(OpenChallenge(12));
  game.StepSeconds(1.0);
  yolkrise::BaseUIController* title = GameFlowManager::GameScene()->TitleScreenUIController();
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(title->GetGameObject().ActiveInHierarchy());
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    ShowIn(language, title->GetGameObject());
    const engine::Transform& root = title->GetTransform();
    EXPECT_EQ(ChallengeTitlePictureText(root, "Main/Logo/FirstLine"), yolkrise::Localiser::Localise("title.challenge_first"));
    EXPECT_EQ(ChallengeTitlePictureText(root, "Main/TapToStartText"), yolkrise::Localiser::Localise("title.tap_to_start"));
    EXPECT_TRUE(root.Find("Main/TapToStart")->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(root.Find("Main/Buttons/DailyBanner")->GetGameObject().ActiveInHierarchy()) << "no menu in a challenge";
    EXPECT_TRUE(game.Screenshot(PictureFile("challenge_title", language)));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChallengeTitlePicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace

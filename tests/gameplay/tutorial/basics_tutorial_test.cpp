#include <gtest/gtest.h>

#include "core/facades/localisation_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/tutorial/basics_tutorial_level_trigger.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/quality_switches.hpp"

namespace {

using engine::GameObject;
using yolkrise::BasicsTutorialManager;
using yolkrise::GameFlowManager;
using yolkrise::LevelEndFlow;

// The bird's test strip with the shipped hint of a game scene.
class BasicsTutorial : public ::testing::Test {
 protected:
  BasicsTutorial() {
    BasicsTutorialManager::Reset();
    strip.Ground(-20.0f, 100.0f);
    strip.StartUp({0.0f, 0.46f});
  }
  ~BasicsTutorial() override { BasicsTutorialManager::Reset(); }

  // A scene with the hint comes in: its manager reads the settings on its first frame.
  BasicsTutorialManager& NewScenesManager() {
    if (m_tutorial) strip.World().Destroy(m_tutorial);
    m_tutorial = engine::InstantiatePrefab("Prefabs/BasicsTutorial");
    strip.Step();
    return *m_tutorial->GetComponent<BasicsTutorialManager>();
  }
  GameObject& Hint() { return *BasicsTutorialManager::Manager()->TutorialObject(); }
  void LoadLevel() {
    auto& level = strip.World().CreateGameObject("Level").AddComponent<yolkrise::LevelBaseScript>();
    level.SetStartPosition({0.0f, 0.46f});
    GameFlowManager::HandleLevelLoaded(level);
    yolkrise::InputUtility::EnableInput(true);  // the screen transition's part
    strip.Step();
  }
  // The skin finishes loading again (what a level load with a skin change leads to).
  void ReloadSkin() {
    strip.World().FindGameObject("Gameplay")->GetComponent<yolkrise::GameplayManagerComponent>()->ChangePlayerSkin(
        "player.chicken", true);
    strip.StepSeconds(0.2);
  }
  GameObject& BirdSprite() { return *strip.Player().MainRenderer(); }

  yolkrise::testing::ScopedQualitySwitches quality;
  yolkrise::testing::BirdStrip strip;
  GameObject* m_tutorial = nullptr;
};

TEST_F(BasicsTutorial, AFirstTimePlayerSeesTheHintOnceTheSkinHasLoadedAndNeverAgainAfterTheFirstLevelEnd) {
  BasicsTutorialManager& first = NewScenesManager();
  ASSERT_TRUE(first.WillTutorialShow());

  // The level is built while the bird's skin is still loading: the hint waits for it.
  LoadLevel();
  EXPECT_FALSE(Hint().ActiveSelf());
  ReloadSkin();
  ASSERT_TRUE(Hint().ActiveSelf());
  EXPECT_TRUE(BasicsTutorialManager::IsShowingTutorial());
  // Asked for at (-13, 1.26), the hint's line starts just behind where this level starts and
  // runs forward, into the view the camera settles on with the bird near its left edge.
  const engine::Vec3 hint = Hint().GetTransform().Position();
  EXPECT_TRUE(yolkrise::CameraBoundsHelper::IsPointInsideCameraBounds(&strip.Camera(), hint));
  EXPECT_NEAR(hint.x, 1.5f, 1e-5f);
  EXPECT_NEAR(hint.y, 0.8f, 1e-5f);  // at the hidden bird's head, below the title's logo
  EXPECT_EQ(Hint().GetComponent<engine::TextRenderer>()->Alignment(), engine::TextAlignment::Left);
  EXPECT_FALSE(BirdSprite().ActiveSelf());  // the hint stands in for the bird

  // The start of the run hides it and brings the bird back.
  strip.StartGame();
  strip.Step();
  EXPECT_FALSE(Hint().ActiveSelf());
  EXPECT_FALSE(BasicsTutorialManager::IsShowingTutorial());
  EXPECT_TRUE(BirdSprite().ActiveSelf());

  // The bird crosses the level end; the settings store keeps the tutorial done.
  LevelEndFlow::HandlePlayerCrossedLevelEnd();
  strip.Step();
  EXPECT_FALSE(first.WillTutorialShow());
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(BasicsTutorialManager::kSettingsKey, false));

  // The next level's scene has a hint of its own, which stays hidden.
  BasicsTutorialManager& next = NewScenesManager();
  EXPECT_FALSE(next.WillTutorialShow());
  LoadLevel();
  ReloadSkin();
  EXPECT_FALSE(Hint().ActiveSelf());
  EXPECT_TRUE(BirdSprite().ActiveSelf());
}

// A place out of the view would leave the player with neither the bird nor the hint.
TEST_F(BasicsTutorial, AHintAskedForOutOfViewStandsAboveTheBird) {
  BasicsTutorialManager& manager = NewScenesManager();
  ReloadSkin();
  manager.ForceShowTutorial({-60.0f, 1.26f});
  strip.Step();
  const engine::Vec3 hint = Hint().GetTransform().Position();
  EXPECT_TRUE(yolkrise::CameraBoundsHelper::IsPointInsideCameraBounds(&strip.Camera(), hint));
  EXPECT_NEAR(hint.x, strip.BirdPosition().x, 1e-4f);
  EXPECT_NEAR(hint.y, strip.BirdPosition().y + BasicsTutorialManager::kHeightAboveBird, 1e-4f);
}

// The hint is in the player's language, and follows one chosen while it shows.
TEST_F(BasicsTutorial, TheHintSpeaksTheLanguageInUseAtEachShowing) {
  struct TutorialTestLocaliser final : yolkrise::ILocaliser {
    std::string language = "pt-br";
    void AddCurrentlyAvailableLanguages() override {}
    std::string Localise(std::string_view key) override {
      return key == "tutorial.lay_egg" ? (language == "pt-br" ? "Toque para botar um ovo" : "Tap to lay an egg")
                                       : std::string(key);
    }
  } localiser;
  yolkrise::LocalisationService::Register(&localiser);
  BasicsTutorialManager& manager = NewScenesManager();
  ReloadSkin();
  manager.ForceShowTutorial({-13.0f, 1.26f});
  EXPECT_EQ(Hint().GetComponent<engine::TextRenderer>()->Text(), "Toque para botar um ovo");
  // The player picks English in the settings while the hint shows.
  localiser.language = "en";
  yolkrise::LocalisationService::LanguageChanged().Raise("en");
  EXPECT_EQ(Hint().GetComponent<engine::TextRenderer>()->Text(), "Tap to lay an egg");
  // Hidden, it no longer listens; shown again, it takes the language in use then.
  manager.HideTutorial();
  localiser.language = "pt-br";
  yolkrise::LocalisationService::LanguageChanged().Raise("pt-br");
  EXPECT_EQ(Hint().GetComponent<engine::TextRenderer>()->Text(), "Tap to lay an egg");
  manager.ForceShowTutorial({-13.0f, 1.26f});
  EXPECT_EQ(Hint().GetComponent<engine::TextRenderer>()->Text(), "Toque para botar um ovo");
  yolkrise::LocalisationService::Register(nullptr);
}

TEST_F(BasicsTutorial, ARunStartedBeforeTheSkinLoadedNeverShowsTheWaitingHint) {
  NewScenesManager();
  LoadLevel();
  strip.StartGame();
  ReloadSkin();
  EXPECT_FALSE(Hint().ActiveSelf());
  EXPECT_TRUE(BirdSprite().ActiveSelf());
}

struct TriggerCase {
  const char* name;
  yolkrise::ObjectTag tag;
  bool stopsTheBird;
};

class TutorialTrigger : public BasicsTutorial, public ::testing::WithParamInterface<TriggerCase> {};

// A tutorial trigger ahead of the bird at x = 6, after the tutorial was completed.
TEST_P(TutorialTrigger, TheHeadEnteringItStopsTheBirdUnderTheHintUntilTheNextPress) {
  const TriggerCase& c = GetParam();
  NewScenesManager().CompleteTutorial();
  strip.Player().GetComponent<yolkrise::TaggedObject>()->SetTag(c.tag);
  GameObject& trigger = strip.World().CreateGameObject("TutorialTrigger");
  trigger.GetTransform().SetPosition({6.0f, 1.0f, 0.0f});
  auto& box = trigger.AddComponent<engine::BoxCollider2D>();
  box.SetSize({0.5f, 10.0f});
  box.SetIsTrigger(true);
  auto& tutorial = trigger.AddComponent<yolkrise::BasicsTutorialLevelTrigger>();

  strip.StartGame();
  strip.StepSeconds(3.0);
  if (!c.stopsTheBird) {
    EXPECT_FALSE(tutorial.IsShowing());
    EXPECT_GT(strip.BirdPosition().x, 10.0f);
    return;
  }
  const engine::Vec2 stoppedAt = strip.BirdPosition();
  EXPECT_LT(stoppedAt.x, 7.0f);
  EXPECT_TRUE(tutorial.IsShowing());
  ASSERT_TRUE(Hint().ActiveSelf());
  // Asked for 0.75 above the bird; the scene's hint offset lowers it to the hidden bird's head.
  EXPECT_NEAR(Hint().GetTransform().Position().y, strip.BirdPosition().y + 0.75f - 0.46f, 0.05f);

  strip.Hold();
  strip.Step(2);
  strip.Release();
  strip.StepSeconds(1.0);
  EXPECT_FALSE(tutorial.IsShowing());
  EXPECT_FALSE(Hint().ActiveSelf());
  EXPECT_GT(strip.BirdPosition().x, stoppedAt.x + 2.0f);  // on its way again
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialTrigger,
                         ::testing::Values(TriggerCase{"Head", yolkrise::ObjectTag::PlayerHead, true},
                                           TriggerCase{"BodyOnly", yolkrise::ObjectTag::PlayerBody, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

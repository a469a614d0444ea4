// The house seen from outside, as the player sees it: on the title behind the bird and at the
// end of the level. A tier raised the way a finished room raises it shows on both at once and
// again after a restart; the pictures of both, in both languages and at two window sizes, are
// kept in the temporary folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/passive_narrative_service.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "core/startup/game_context.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/level_pieces/level_end_trigger_controller.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "interior/house/house_progression_controller.hpp"
#include "interior/house/house_progression_manager_component.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/recorded_analytics.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::HouseProgressionController;
using yolkrise::HouseProgressionManagerComponent;

// The house shown at the level end: the one under the level-end trigger's own display.
HouseProgressionController* HouseOutsideLevelEnd(engine::World& world) {
  const auto* trigger = world.FindObjectOfType<yolkrise::LevelEndTriggerController>();
  if (!trigger) return nullptr;
  const auto* display = trigger->GetGameObject().GetComponentInChildren<vantrel::runtime::SkinnableDisplayComponent>();
  engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr;
  return shown ? shown->GetComponentInChildren<HouseProgressionController>(true) : nullptr;
}

HouseProgressionController* HouseOutsideTitle(engine::World& world) {
  const auto* manager = world.FindObjectOfType<HouseProgressionManagerComponent>();
  return manager ? manager->DisplayedHouse() : nullptr;
}

// Names of the house's parts that show, in the house's order.
std::vector<std::string> HouseOutsideShownParts(const HouseProgressionController* house) {
  std::vector<std::string> shown;
  if (!house) return shown;
  const engine::Transform* body = nullptr;
  for (std::size_t i = 0; i < house->GetTransform().ChildCount(); ++i)
    if (house->GetTransform().GetChild(i)->GetGameObject().Name() == "Body") body = house->GetTransform().GetChild(i);
  if (!body) return shown;
  for (std::size_t i = 0; i < body->ChildCount(); ++i) {
    const engine::GameObject& part = body->GetChild(i)->GetGameObject();
    if (part.ActiveSelf()) shown.push_back(part.Name());
  }
  return shown;
}

bool HouseOutsideShows(const HouseProgressionController* house, const std::string& part) {
  const std::vector<std::string> shown = HouseOutsideShownParts(house);
  return std::find(shown.begin(), shown.end(), part) != shown.end();
}

bool HouseOutsideBothLoaded(yolkrise::testing::HeadlessGame& game) {
  return game.StepUntil([&] { return HouseOutsideTitle(game.World()) && HouseOutsideLevelEnd(game.World()); }, 10.0);
}

TEST(HouseOutside, ARaisedTierShowsOnTheTitleAndAtTheLevelEndAndStaysAfterARestart) {
  yolkrise::testing::TempDir data;
  {
    yolkrise::testing::HeadlessGame game(false, data.Path());
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    ASSERT_TRUE(HouseOutsideBothLoaded(game));
    HouseProgressionController* title = HouseOutsideTitle(game.World());
    HouseProgressionController* levelEnd = HouseOutsideLevelEnd(game.World());
    ASSERT_NE(title, levelEnd);
    // A fresh save: the first tier is a bare slab, on both houses.
    EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), 1);
    EXPECT_EQ(HouseOutsideShownParts(title), std::vector<std::string>{"Foundation"});
    EXPECT_EQ(HouseOutsideShownParts(levelEnd), std::vector<std::string>{"Foundation"});
    // The bird starts where it always started, in front of the house.
    const auto start = yolkrise::HouseProgressionUtility::PlayerStartPosition(title->GetGameObject());
    ASSERT_TRUE(start.has_value());
    EXPECT_FLOAT_EQ(start->x, 2.0f);
    EXPECT_FLOAT_EQ(start->y, 0.5f);

    yolkrise::testing::RecordedAnalytics analytics;
    yolkrise::HouseProgressionUtility::AttemptTierUpgrade();
    game.StepSeconds(0.2);
    EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), 2);
    for (HouseProgressionController* house : {title, levelEnd}) {
      EXPECT_TRUE(HouseOutsideShows(house, "Walls"));
      EXPECT_TRUE(HouseOutsideShows(house, "Foundation"));
      EXPECT_FALSE(HouseOutsideShows(house, "Roof"));
    }
    const std::vector<std::string> networks = analytics.Networks("House_Upgrade");
    ASSERT_FALSE(networks.empty());
    EXPECT_EQ(std::set<std::string>(networks.begin(), networks.end()).size(), networks.size()) << "one upgrade line per network";
  }
  // The next start reads the saved tier: both houses show it from the first look.
  yolkrise::testing::HeadlessGame again(false, data.Path());
  ASSERT_TRUE(again.ReachTitleWithAdverts());
  const bool loaded = HouseOutsideBothLoaded(again);
  ASSERT_TRUE(loaded) << (HouseOutsideTitle(again.World()) != nullptr) << (HouseOutsideLevelEnd(again.World()) != nullptr);
  EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), 2);
  EXPECT_EQ(HouseOutsideShownParts(HouseOutsideTitle(again.World())), (std::vector<std::string>{"Foundation", "Walls"}));
  EXPECT_EQ(HouseOutsideShownParts(HouseOutsideLevelEnd(again.World())), (std::vector<std::string>{"Foundation", "Walls"}));
}

TEST(HouseOutside, EveryTierShowsItsOwnPartsAndTheLastOneAFullHouse) {
  yolkrise::testing::HeadlessGame game;
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  ASSERT_TRUE(HouseOutsideBothLoaded(game));
  HouseProgressionController* title = HouseOutsideTitle(game.World());
  std::size_t before = 0;
  for (int tier = 1; tier <= 13; ++tier) {
    SCOPED_TRACE(tier);
    EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), tier);
    const std::vector<std::string> shown = HouseOutsideShownParts(title);
    EXPECT_EQ(shown, HouseOutsideShownParts(HouseOutsideLevelEnd(game.World())));
    // Each tier looks different from the one before it.
    EXPECT_NE(shown.size(), 0u);
    if (tier > 1 && tier != 10) {
      EXPECT_GT(shown.size(), before);
    }
    before = shown.size();
    yolkrise::HouseProgressionUtility::AttemptTierUpgrade();
  }
  EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), 13);
  EXPECT_TRUE(HouseOutsideShows(title, "Flag"));
  EXPECT_TRUE(HouseOutsideShows(title, "HighRoof"));
  EXPECT_FALSE(HouseOutsideShows(title, "Roof"));
  EXPECT_FLOAT_EQ(yolkrise::HouseProgressionUtility::UpgradeButtonPosY(), -9999.0f);
  EXPECT_GT(yolkrise::HouseProgressionUtility::CoinGeneratorButtonPosY(), 0.0f);
}

class HouseOutsidePicture : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(HouseOutsidePicture, TheLevelEndAndTheReturningTitleShowTheHouseInBothLanguages) {
  const auto [width, height] = GetParam();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  ASSERT_TRUE(HouseOutsideBothLoaded(game));
  // The first flight's hint has the title to itself.
  EXPECT_FALSE(HouseOutsideTitle(game.World())->GetGameObject().ActiveInHierarchy());
  for (int i = 0; i < 5; ++i) yolkrise::HouseProgressionUtility::AttemptTierUpgrade();
  // The starting skin's shipped story, told, leaves the level's end to the house: untold,
  // its character would stand in the house's place.
  yolkrise::PassiveNarrativeService::SaveCurrentDialogueAsShown("player.chicken");
  yolkrise::GameFlowManager::HandleStartButtonPressed(true);
  game.StepSeconds(1.0);
  ASSERT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::InGame);
  // The bird is put just before the level's end and flies through it, past the house of the
  // same tier.
  const auto* trigger = game.World().FindObjectOfType<yolkrise::LevelEndTriggerController>();
  auto* player = game.World().FindObjectOfType<yolkrise::PlayerController>();
  HouseProgressionController* levelEnd = HouseOutsideLevelEnd(game.World());
  ASSERT_NE(trigger, nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(levelEnd, nullptr);
  const engine::Vec3 end = trigger->GetTransform().Position();
  player->SetInitialPosition({end.x - 1.5f, 1.5f});
  ASSERT_TRUE(game.StepUntil([] { return yolkrise::GameStateUtility::State != yolkrise::GameState::InGame; }, 5.0));
  EXPECT_TRUE(HouseOutsideShows(levelEnd, "WindowRight"));
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    game.StepSeconds(0.6);  // the camera catches up with the bird over the level's end
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() /
                                (std::string("yolkrise_house_levelend_") + language + "_" + size + ".png")));
  }
  game.StepSeconds(4.0);  // the landing, then the screen and its coins
  // The next level's title, the tutorial over: the house stands behind the bird.
  ASSERT_NE(yolkrise::BasicsTutorialManager::Manager(), nullptr);
  yolkrise::BasicsTutorialManager::Manager()->CompleteTutorial();
  yolkrise::GameFlowManager::HandleNextLevelButtonPressed();
  auto showingAdvert = [] {
    return yolkrise::GameContext::FindFeature<vantrel::ads::VantadsFeature>()->SdkInitializer().Sdk().IsShowingAdvert();
  };
  ASSERT_TRUE(game.StepUntil([&] {
    const HouseProgressionController* title = HouseOutsideTitle(game.World());
    return yolkrise::GameStateUtility::State == yolkrise::GameState::Idle && !showingAdvert() && title &&
           title->GetGameObject().ActiveInHierarchy();
  }, 30.0)) << "idle " << (yolkrise::GameStateUtility::State == yolkrise::GameState::Idle) << " advert " << showingAdvert()
              << " house " << (HouseOutsideTitle(game.World()) != nullptr) << " shown "
              << (HouseOutsideTitle(game.World()) && HouseOutsideTitle(game.World())->GetGameObject().ActiveInHierarchy());
  game.StepSeconds(2.0);
  ASSERT_FALSE(showingAdvert());
  EXPECT_TRUE(HouseOutsideShows(HouseOutsideTitle(game.World()), "WindowRight"));
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::SetCurrentLanguage(language);
    game.StepSeconds(0.3);
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() /
                                (std::string("yolkrise_house_title_") + language + "_" + size + ".png")));
  }
}


// The store's grid with the houses on sale, the simple house chosen (as an unlock popup's Use
// chooses it), in both languages.
TEST_P(HouseOutsidePicture, TheStoreShowsTheHousesBesideTheBirdsSkins) {
  const auto [width, height] = GetParam();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  ASSERT_TRUE(HouseOutsideBothLoaded(game));
  yolkrise::SkinUnlockRuleService::FindRuleWithID("house.simple")->UnlockPlayerSkin(false, false, false);
  yolkrise::CurrentUnlockedSkinsFacade::SetSelectedSkin("house.simple");
  yolkrise::GameModeLauncher::HandleSkinButtonPressed();
  game.StepSeconds(1.5);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentHouseSkinKey(), "house.simple");
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.chicken");
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    game.StepSeconds(0.3);
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() /
                                (std::string("yolkrise_house_store_") + language + "_" + size + ".png")));
  }
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, HouseOutsidePicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace

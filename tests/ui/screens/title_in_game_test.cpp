// The title screen of the running game, as a returning player meets it (the tutorial done,
// one level finished, music switched off), answered by scripted taps on its controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "gameplay/skins/gameplay_manager_component.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/cooldown_timer.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/save/settings_data.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "core/security/save_data_encoder.hpp"
#include "economy/skins/skin_unlock_popup_handler.hpp"
#include "engine/io/file_io.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/generating_house.hpp"
#include "tests/support/recording_chain_step.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/popups/customer_support_launcher.hpp"
#include "ui/popups/name_change_popup_controller.hpp"
#include "ui/popups/settings_popup_controller.hpp"
#include "ui/screens/title/title_ui_controller.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PlayerDeathFlow;
using yolkrise::GameState;
using yolkrise::GameStateUtility;
using yolkrise::SaveFileAccessor;

// What the returning player brings: the tutorial done, one level finished, music off, and
// (for the free revive) the advert removal bought.
void ReturningPlayer(bool boughtRemoveAds, std::int32_t levelsFinished) {
  // The start scene's tutorial has read the settings already: it is told, as at a level end.
  yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager();
  ASSERT_NE(tutorial, nullptr);
  tutorial->CompleteTutorial();
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(levelsFinished);
  SaveFileAccessor::SettingsData()->MusicEnabled = false;
  if (boughtRemoveAds) SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
  SaveFileAccessor::SaveChanges();
}

class TitleInTheGame : public ::testing::Test {
 protected:
  explicit TitleInTheGame(bool boughtRemoveAds = false, std::int32_t levelsFinished = 1)
      : m_levelsFinished(levelsFinished),
        game([boughtRemoveAds, levelsFinished] { ReturningPlayer(boughtRemoveAds, levelsFinished); }) {}

  void SetUp() override {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    game.StepSeconds(0.5);
    ASSERT_EQ(yolkrise::LevelProgressionService::TotalLevelsFinished(), m_levelsFinished);
  }

  engine::GameObject& Element(const std::string& path) {
    engine::GameObject* title = game.World().FindGameObject("TitleUI");
    const engine::Transform* found = title ? title->GetTransform().Find(path) : nullptr;
    if (!found) throw std::runtime_error("no " + path);
    return found->GetGameObject();
  }
  bool Shown(const std::string& path) { return Element(path).ActiveInHierarchy(); }
  // The file the switch's image shows.
  std::string LookOf(const std::string& path) {
    const auto source = engine::SpriteLibrary::SourceOf(Element(path).GetComponent<engine::ui::Image>()->GetSprite());
    return source ? source->value("file", std::string()) : std::string();
  }
  // A finger on the middle of the control, lifted a frame later.
  void Tap(engine::GameObject& control) {
    game.Input().BeginTouch(0, yolkrise::testing::UiTree::CentreOf(control));
    game.Step();
    game.Input().EndTouch(0);
    game.Step();
  }
  yolkrise::ToggleComponent& PopupToggle(const char* row) {
    engine::GameObject* found = game.World().FindGameObject(row);
    const engine::Transform* toggle = found ? found->GetTransform().Find("Toggle") : nullptr;
    if (!toggle) throw std::runtime_error(std::string("no toggle in ") + row);
    return *toggle->GetGameObject().GetComponent<yolkrise::ToggleComponent>();
  }

  std::int32_t m_levelsFinished;
  yolkrise::testing::GameSession game;
};

TEST_F(TitleInTheGame, AFinishedLevelOffersThePlayButtonWithTheLevelAndTheSwitchesShowTheSavedChoice) {
  EXPECT_TRUE(Shown("Main/PlayLevel"));
  EXPECT_FALSE(Shown("Main/TapToStart"));
  EXPECT_FALSE(Shown("Main/LevelText"));
  EXPECT_TRUE(Shown("Main/Buttons"));
  EXPECT_TRUE(Shown("Main/Settings"));
  const std::string level = std::to_string(yolkrise::CurrentLevelUtility::CurrentLevelForUI());
  EXPECT_EQ(Element("Main/PlayLevel/Label").GetComponent<yolkrise::BaseTextComponent>()->Text(), "Play level " + level);
  EXPECT_EQ(LookOf("Main/Switches/Music"), "Sprites/Switches/music_off.png");
  EXPECT_EQ(LookOf("Main/Switches/Sound"), "Sprites/Switches/sound_on.png");
  EXPECT_EQ(LookOf("Main/Switches/Vibration"), "Sprites/Switches/vibration_on.png");
}

TEST_F(TitleInTheGame, TheRemoveAdsButtonBuysThroughTheStoreAndGoes) {
  ASSERT_TRUE(Shown("Main/Buttons/RemoveAds"));
  Tap(Element("Main/Buttons/RemoveAds"));
  ASSERT_NE(engine::NativeDialog::Current(), nullptr) << "the store asks";
  EXPECT_TRUE(engine::NativeDialog::Press(0));  // Buy
  game.Step(2);
  EXPECT_TRUE(SaveFileAccessor::DidPurchaseRemoveAds());
  EXPECT_FALSE(Shown("Main/Buttons/RemoveAds"));
}

TEST_F(TitleInTheGame, TheQuickSwitchesFlipWhatTheSaveHolds) {
  Tap(Element("Main/Switches/Music"));
  EXPECT_TRUE(SaveFileAccessor::SettingsData()->MusicEnabled);
  EXPECT_EQ(LookOf("Main/Switches/Music"), "Sprites/Switches/music_on.png");
  Tap(Element("Main/Switches/Vibration"));
  EXPECT_FALSE(SaveFileAccessor::SettingsData()->VibrationEnabled);
  EXPECT_EQ(LookOf("Main/Switches/Vibration"), "Sprites/Switches/vibration_off.png");
  EXPECT_TRUE(SaveFileAccessor::SettingsData()->SFXEnabled);  // untouched
}

TEST_F(TitleInTheGame, TheProfileAboutAndSupportButtonsOpenTheirPopupsAndTheSupportContact) {
  for (const auto& [button, popup] : {std::pair{"Main/Buttons/NameChange", "NameChange"}, std::pair{"Main/Buttons/AboutUs", "AboutUs"}}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Shown(button));
    Tap(Element(button));
    game.StepSeconds(0.3);
    engine::GameObject* shown = game.World().FindGameObject(std::string(popup) + "(Clone)");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    yolkrise::PopupService::HidePopupWithName(popup, true);
    game.Step();
  }
  yolkrise::CustomerSupportLauncher::Reset();
  Tap(Element("Main/Buttons/EMail"));
  EXPECT_EQ(yolkrise::CustomerSupportLauncher::Opened().size(), 1u);
}

TEST_F(TitleInTheGame, TheSettingsPopupShownAgainFromTheTitleShowsTheQuickSwitchesChangesAtOnce) {
  Tap(Element("Main/Settings"));
  game.StepSeconds(0.3);
  EXPECT_FALSE(PopupToggle("MusicRow").IsOn());
  yolkrise::PopupService::HidePopupWithName(yolkrise::SettingsPopupController::kPopupName, true);
  game.Step();

  Tap(Element("Main/Switches/Music"));
  ASSERT_TRUE(SaveFileAccessor::SettingsData()->MusicEnabled);
  Tap(Element("Main/Settings"));
  // Well within the popup's own refill delay.
  EXPECT_TRUE(PopupToggle("MusicRow").IsOn());
  EXPECT_TRUE(SaveFileAccessor::SettingsData()->MusicEnabled);  // filling the switch wrote nothing back
}

TEST_F(TitleInTheGame, GeneratedCoinsAreInTheSaveFileAtOnceEvenWhenTheTitleGoesAfterTheSecond) {
  const yolkrise::testing::GeneratingHouse house;
  auto* title = game.World().FindGameObject("TitleUI")->GetComponent<yolkrise::TitleUIController>();
  const std::int32_t before = SaveFileAccessor::CoinCount();
  title->HandleCoinGenerationButtonTapped();
  game.Step(2);  // the save is written a frame after it was asked for
  const auto stored = engine::ReadWholeFile(game.Sandbox().DataPath() / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(stored.has_value());
  const auto decoded = vantrel::security::SaveDataEncoder::Default().Decode(*stored);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(engine::serialization::Json::parse(*decoded).value("CoinCount", -1), before + 5);

  game.StepSeconds(0.1);  // the second coin has flown
  title->SetActive(false);
  title->GetGameObject().SetActive(false);
  game.StepSeconds(1.0);
  EXPECT_EQ(SaveFileAccessor::CoinCount(), before + 5);
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), before + 5);
}

TEST_F(TitleInTheGame, ACollectionStartsTheGeneratorsCooldownWhoseEndReadiesItAgain) {
  // The title hides its house buttons once the house has loaded; the generator is shown again
  // after that, as a build that offers it would, so its own cooldown runs.
  ASSERT_TRUE(game.StepUntil([] {
    const auto* gameplay = yolkrise::GameplayManagerComponent::Instance();
    const auto* display = gameplay ? gameplay->HouseDisplay.Display.Get() : nullptr;
    return display && display->CurrentDisplay() != nullptr;
  }, 5.0));
  Element("Main/CoinGenerator").SetActive(true);
  const yolkrise::testing::GeneratingHouse house;
  auto* title = game.World().FindGameObject("TitleUI")->GetComponent<yolkrise::TitleUIController>();
  auto* cooldown = Element("Main/CoinGenerator/Cooldown").GetComponent<yolkrise::ICooldownTimer>();
  ASSERT_NE(cooldown, nullptr) << "the generator carries its cooldown";
  const std::int32_t before = SaveFileAccessor::CoinCount();
  title->HandleCoinGenerationButtonTapped();
  game.StepSeconds(1.0);
  EXPECT_TRUE(cooldown->IsCooldownOngoing());
  EXPECT_FALSE(Shown("Main/CoinGenerator/Timer"));

  // A tap while it waits pays nothing and shows the time left.
  title->HandleCoinGenerationButtonTapped();
  game.StepSeconds(1.0);
  EXPECT_EQ(SaveFileAccessor::CoinCount(), before + 5);
  EXPECT_TRUE(Shown("Main/CoinGenerator/Timer"));
  EXPECT_TRUE(Shown("Main/CoinGenerator/Timer/Available"));
  EXPECT_FALSE(Element("Main/CoinGenerator/Timer/Text").GetComponent<yolkrise::BaseTextComponent>()->Text().empty());

  cooldown->StopCooldown();  // as an upgrade does
  game.Step();
  EXPECT_FALSE(Shown("Main/CoinGenerator/Timer")) << "the cooldown's end hides the timer";
  title->HandleCoinGenerationButtonTapped();
  game.Step(2);
  EXPECT_EQ(SaveFileAccessor::CoinCount(), before + 10) << "ready again";
}

class TitleAfterARevive : public TitleInTheGame {
 protected:
  TitleAfterARevive() : TitleInTheGame(true) {}
};

TEST_F(TitleAfterARevive, OffersOnlyTheTapAnywhere) {
  Tap(Element("Main/PlayLevel"));
  ASSERT_EQ(GameStateUtility::State, GameState::InGame);
  GameFlowManager::Player()->HandlePlayerDeath();  // as a collision kills it
  game.StepSeconds(2.0);  // the death shake, then the game over
  ASSERT_EQ(GameStateUtility::State, GameState::Death);
  PlayerDeathFlow::HandleReviveButtonPressed();  // free after the purchase
  game.Step();
  ASSERT_TRUE(GameFlowManager::DidReviveInCurrentGame());
  EXPECT_TRUE(Shown("Main"));
  EXPECT_TRUE(Shown("Main/TapToStart"));
  EXPECT_FALSE(Shown("Main/PlayLevel"));
  EXPECT_FALSE(Shown("Main/Buttons"));
  EXPECT_FALSE(Shown("Main/Settings"));
}

// The ranks button swaps the title for the leaderboard, the level's camera resting; the
// leaderboard's back button brings the title back with every control still working.
TEST_F(TitleInTheGame, RanksOpensTheLeaderboardAndItsBackButtonLeavesTheTitleUpAndWorking) {
  engine::GameObject& title = *game.World().FindGameObject("TitleUI");
  Tap(Element("Main/Buttons/Leaderboard"));
  game.StepSeconds(0.5);
  engine::GameObject* board = game.World().FindGameObject("LeaderboardUI");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->ActiveInHierarchy());
  EXPECT_FALSE(title.ActiveInHierarchy());
  ASSERT_NE(yolkrise::RenderCameraComponent::MainCamera(), nullptr);
  EXPECT_FALSE(yolkrise::RenderCameraComponent::MainCamera()->GetGameObject().ActiveSelf()) << "the level rests";
  // The first visit asks for a name; the player keeps the one they have.
  auto* popup = game.World().FindObjectOfType<yolkrise::NameChangePopupController>();
  ASSERT_NE(popup, nullptr);
  Tap(popup->GetGameObject().GetTransform().Find("Panel/CancelButton")->GetGameObject());
  game.StepSeconds(0.5);
  Tap(board->GetTransform().Find("Header/BackButton")->GetGameObject());
  game.StepSeconds(0.5);
  EXPECT_FALSE(board->ActiveInHierarchy());
  EXPECT_TRUE(Shown("Main/Buttons"));
  EXPECT_TRUE(yolkrise::RenderCameraComponent::MainCamera()->GetGameObject().ActiveSelf()) << "the level back in view";
  Tap(Element("Main/PlayLevel"));
  EXPECT_EQ(GameStateUtility::State, GameState::InGame) << "the title still plays";
}

// Nothing draws in this session, so the share card cannot be photographed: the share ends at
// once and the player is back on the game over with its controls.
TEST_F(TitleAfterARevive, ShareOnTheGameOverWithNothingToPhotographReturnsToTheGameOver) {
  yolkrise::ScoreUtility::SetHighScore(0);
  Tap(Element("Main/PlayLevel"));
  ASSERT_EQ(GameStateUtility::State, GameState::InGame);
  yolkrise::ScoreUtility::AddToCurrentScore(500);  // a best score worth sharing
  GameFlowManager::Player()->HandlePlayerDeath();
  game.StepSeconds(2.0);
  engine::GameObject* gameOver = game.World().FindGameObject("GameOverUI");
  ASSERT_NE(gameOver, nullptr);
  const engine::Transform* share = gameOver->GetTransform().Find("Panel/Share");
  ASSERT_TRUE(share && share->GetGameObject().ActiveInHierarchy()) << "a new best score offers the share";
  Tap(share->GetGameObject());
  game.Step();
  EXPECT_FALSE(gameOver->ActiveInHierarchy()) << "the share card takes the screen";
  game.StepSeconds(2.0);
  EXPECT_EQ(game.log.Count("the share ends unshared: the screen could not be captured"), 1);
  EXPECT_TRUE(gameOver->ActiveInHierarchy());
  EXPECT_TRUE(share->GetGameObject().ActiveInHierarchy());
  ASSERT_NE(yolkrise::RenderCameraComponent::MainCamera(), nullptr);
  EXPECT_TRUE(yolkrise::RenderCameraComponent::MainCamera()->IsActiveAndEnabled()) << "the level is in view again";
  EXPECT_EQ(GameStateUtility::State, GameState::Death);
}

class TitleWithRoomsUnlocked : public TitleInTheGame {
 protected:
  TitleWithRoomsUnlocked() : TitleInTheGame(false, 10) {}
};

// The rooms' opt-in popup is up on the title that unlocks them: behind it the decorate
// button opens the interior rooms once the popup is closed.
TEST_F(TitleWithRoomsUnlocked, DecorateAfterTheOptInPopupClosesOpensTheInteriorScene) {
  ASSERT_TRUE(yolkrise::InteriorUtility::IsOptInPopupShowing());
  yolkrise::PopupService::HidePopupWithName("InteriorRoomsOptIn", true);
  game.StepSeconds(0.5);
  ASSERT_TRUE(Shown("Main/Buttons/Decorate"));
  EXPECT_TRUE(Shown("Main/Buttons/Decorate/Notification")) << "not pressed yet";
  Tap(Element("Main/Buttons/Decorate"));
  EXPECT_TRUE(game.StepUntilScene("InteriorScene", 10.0));
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(yolkrise::TitleUIController::kDidPressDecorateKey, false));
}

// The title asks for the rooms' opt-in popup once: while it is up the post-game chain's skin
// popups wait, and once it is closed the chain goes on past them.
TEST_F(TitleWithRoomsUnlocked, TheOptInPopupHoldsTheChainsSkinPopupsUntilItCloses) {
  EXPECT_TRUE(yolkrise::InteriorUtility::IsOptInPopupShowing());
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(yolkrise::TitleUIController::kDidShowInteriorOptInKey, false));
  bool heldChainWentOn = false;
  vantrel::runtime::ChainHandlerRunner::Handle(
      *GameFlowManager::GameManager(),
      {std::make_shared<yolkrise::SkinUnlockPopupHandler>(), std::make_shared<yolkrise::testing::RecordingChainStep>(heldChainWentOn)});
  game.Step(3);
  EXPECT_FALSE(heldChainWentOn);
  yolkrise::PopupService::HidePopupWithName("InteriorRoomsOptIn", true);
  game.StepSeconds(0.5);
  EXPECT_FALSE(yolkrise::InteriorUtility::IsOptInPopupShowing());
  bool chainWentOn = false;
  vantrel::runtime::ChainHandlerRunner::Handle(
      *GameFlowManager::GameManager(),
      {std::make_shared<yolkrise::SkinUnlockPopupHandler>(), std::make_shared<yolkrise::testing::RecordingChainStep>(chainWentOn)});
  game.Step(3);
  EXPECT_TRUE(chainWentOn);
}

// A first game lost in the tutorial's level with coins picked up: the title that comes back
// with the tutorial shows the saved coins, as the heads-up display does.
TEST(TitleDuringTheTutorial, TheCoinCounterShowsTheSavedCoins) {
  yolkrise::testing::GameSession game([] {
    yolkrise::CoinUtility::SetCoins(12);
    SaveFileAccessor::SaveChanges();
  });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  game.StepSeconds(0.5);
  yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager();
  ASSERT_TRUE(tutorial && tutorial->WillTutorialShow());
  ASSERT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 12);
  engine::GameObject* title = game.World().FindGameObject("TitleUI");
  ASSERT_NE(title, nullptr);
  const engine::Transform* text = title->GetTransform().Find("Main/Coins/Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetGameObject().GetComponent<yolkrise::BaseTextComponent>()->Text(), "<sprite=0> 12");
}

}  // namespace

// The share card in the running game, drawn headless: a best score shared from the game over
// through the desktop share sheet, in both languages and at two window sizes; each picture is
// kept in the temporary folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "core/device/back_button_handlers.hpp"
#include "engine/input/input_system.hpp"
#include "engine/io/file_io.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/desktop_social_plugins.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "services/online/share/screenshot_file_manager.hpp"
#include "services/online/share/social_share_manager.hpp"
#include "tests/support/drawn_texts.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::GameState;
using yolkrise::GameStateUtility;

// The parameter is the window's width and height. Each test gets a game of its own, already at the
// title, and the helpers find, tap and read its controls by the name of a root object and a path
// below it.
class ShareCardGame : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    const auto [width, height] = GetParam();
    game.DrawAt(width, height);
    // A failed ASSERT in SetUp keeps the test body from running.
    ASSERT_TRUE(game.ReachTitleWithAdverts());
  }

  // An element of a screen, found by its root's name while the root is shown and kept, since
  // a hidden screen cannot be found by name.
  engine::GameObject* Find(const std::string& object, const std::string& path) {
    // The first request adds an empty entry. While it is empty each call searches again; once
    // found, the root stays known even when its screen is hidden. A root therefore has to be asked
    // for at least once while it is shown.
    engine::Ref<engine::GameObject>& root = m_roots[object];
    if (!root) root = game.World().FindGameObject(object);
    const engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
    return found ? &found->GetGameObject() : nullptr;
  }
  // An element that is not found counts as not shown, the same as one that is inactive.
  bool ShownIn(const std::string& object, const std::string& path) {
    engine::GameObject* element = Find(object, path);
    return element && element->ActiveInHierarchy();
  }
  void Tap(const engine::GameObject& control) {
    engine::ScriptedInput& input = game.World().GetSystem<engine::InputSystem>()->Script();
    input.BeginTouch(0, yolkrise::testing::UiTree::CentreOf(control));
    game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
    input.EndTouch(0);
    game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
  }
  // A level played to a death with a best score of 250, the game over up.
  void DieWithBestScore() {
    engine::GameObject* play = Find("TitleUI", "Main/PlayLevel");
    // The title has two possible controls for starting; this one is taken when the first is absent
    // or inactive.
    if (!play || !play->ActiveInHierarchy()) play = Find("TitleUI", "Main/TapToStart");
    ASSERT_NE(play, nullptr);
    // With the best score at 0, the 250 points added below make a new best.
    yolkrise::ScoreUtility::SetHighScore(0);
    Tap(*play);
    ASSERT_TRUE(game.StepUntil([] { return GameStateUtility::State == GameState::InGame; }, 5.0));
    yolkrise::ScoreUtility::AddToCurrentScore(250);
    yolkrise::GameFlowManager::Player()->HandlePlayerDeath();
    // Asking in every step also gets the GameOverUI root remembered as soon as it is shown, for
    // the checks made once the card has taken its place.
    ASSERT_TRUE(game.StepUntil([&] {
      engine::GameObject* share = Find("GameOverUI", "Panel/Share");
      return share && share->ActiveInHierarchy();
    }, 5.0));
    game.StepSeconds(1.0);
  }
  // Gives an empty string when the element or its Text is missing, so the caller's comparison
  // fails instead of the test crashing.
  std::string TextIn(const std::string& path) {
    engine::GameObject* object = Find("ShareUI", path);
    const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  }

  yolkrise::testing::HeadlessGame game;
  // Keyed by root name. Declared after the game, so the references are destroyed before the world
  // they point into.
  std::map<std::string, engine::Ref<engine::GameObject>> m_roots;
};

TEST_P(ShareCardGame, TheCardShowsAloneAndIsSharedWithItsCaptionAndTheBackButtonReturnsToTheGameOver) {
  const auto [width, height] = GetParam();
  DieWithBestScore();
  engine::DesktopSocialPlugins::ScriptShareSheet({"Twitter", true, true});
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    engine::GameObject* share = Find("GameOverUI", "Panel/Share");
    // In the second round this holds only if the first one led back to the game over.
    ASSERT_TRUE(share && share->ActiveInHierarchy());
    Tap(*share);
    game.StepSeconds(0.3);  // dressed, not yet captured
    ASSERT_TRUE(ShownIn("ShareUI", "Card"));
    EXPECT_FALSE(ShownIn("GameOverUI", "Panel"));
    EXPECT_FALSE(yolkrise::RenderCameraComponent::MainCamera()->IsActiveAndEnabled()) << "only the card is seen";
    // Looks for the colon and the number alone, as the words before them depend on the language.
    EXPECT_NE(TextIn("Card/Captions/BestScore").find(": 250"), std::string::npos) << TextIn("Card/Captions/BestScore");
    EXPECT_FALSE(ShownIn("ShareUI", "Card/Captions/Rank"));
    EXPECT_TRUE(ShownIn("ShareUI", "Card/Stack/Bird"));
    EXPECT_TRUE(ShownIn("ShareUI", "Card/AppDownloadBanner"));
    const std::string name = std::string("yolkrise_share_card_") + language + "_" + std::to_string(width) + "x" +
                             std::to_string(height) + ".png";
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / name));
    const yolkrise::testing::DrawnTexts texts = yolkrise::testing::DrawnTexts::Collect();
    EXPECT_TRUE(texts.spilling.empty()) << texts.spilling.front();
    EXPECT_GE(texts.shown.size(), 3u);

    // The sheet opens with the picture and the caption, and never answers.
    game.StepSeconds(1.5);
    yolkrise::share::SocialShareManager* manager = yolkrise::share::SocialShareManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsSharing());
    const auto caption = engine::ReadWholeFile(engine::DesktopSocialPlugins::SharedFolder() /
                                               engine::DesktopSocialPlugins::kCaptionFile);
    ASSERT_TRUE(caption);
    // The caption is the localised text, a space and the score, so it has to follow the language
    // set at the top of the round.
    EXPECT_EQ(*caption, yolkrise::Localiser::Localise("share.caption") + " 250");
    EXPECT_TRUE(std::filesystem::exists(engine::DesktopSocialPlugins::SharedFolder() /
                                        yolkrise::share::ScreenshotFileManager::kFileName));
    // Escape, the device's back button.
    EXPECT_TRUE(vantrel::device::BackButtonHandlers::CallLast());
    game.StepSeconds(1.0);
    // The sheet gave no answer, so it is the back button that ended the share.
    EXPECT_FALSE(manager->IsSharing());
    EXPECT_FALSE(ShownIn("ShareUI", "Card"));
    EXPECT_TRUE(ShownIn("GameOverUI", "Panel")) << "back on the game over";
    EXPECT_TRUE(yolkrise::RenderCameraComponent::MainCamera()->IsActiveAndEnabled());
    // The state must still be Death: the next language shares from the same game over, without
    // another level being played.
    EXPECT_EQ(GameStateUtility::State, GameState::Death);
  }
}

// Two sizes with two languages each give four pictures. Language and size are part of the name, as
// in yolkrise_share_card_pt-br_800x600.png, so none replaces another.
INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, ShareCardGame, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace

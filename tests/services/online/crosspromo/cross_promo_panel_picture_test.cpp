// A title-screen promotion panel over the running game's title, drawn headless in both
// languages at two window sizes (kept in the temporary folder to be looked at).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/startup/game_context.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/resources.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/crosspromo/cross_promo_panel_controller.hpp"
#include "tests/support/drawn_texts.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using PictureJson = nlohmann::ordered_json;

// The fixture holds nothing itself. Its pair is the window's width and height, read through
// GetParam, so each size runs the whole test with a server and a game of its own.
class CrossPromoPanelPicture : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CrossPromoPanelPicture, ThePanelShowsThePromotedGameOverTheTitleAndOpensItsStorePage) {
  const auto [width, height] = GetParam();
  yolkrise::testing::LocalHttpServer server;
  // Both routes answer with the plain word "asset" and not with real media. The test therefore
  // checks the title and the link, never the preview's picture.
  for (const char* name : {"/v.mp4", "/i.jpg"})
    server.Routes().Get(name, [](const httplib::Request&, httplib::Response& res) { res.set_content("asset", "video/mp4"); });
  server.Start();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  // The title comes first because the feature and the web system below are looked up in the
  // running game.
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  auto feature = yolkrise::GameContext::FindFeature<vantrel::crosspromo::CrossPromoFeature>();
  ASSERT_NE(feature, nullptr);
  engine::WebRequestSystem* web = game.World().GetSystem<engine::WebRequestSystem>();
  ASSERT_NE(web, nullptr);
  // The local switch and enableTitleScreen in the configuration below are separate settings, and
  // both are turned on here.
  yolkrise::SharedAppConfig::LocalConfig()->EnableFeatures.CrossPromoTitleScreen = true;
  const std::string base = server.Url("");
  ASSERT_TRUE(feature->ApplyConfiguration(PictureJson{
      {"games", PictureJson::array({PictureJson{{"appName", "com.vantrel.eggsplorer"}, {"title", "Eggsplorer"}, {"priority", 1},
                                                {"frequency", 3}, {"type", 0}, {"device", "googleplay"}, {"tagline", "crosspromo.play"},
                                                {"videoUrl", base + "/v.mp4"},
                                                {"clickUrl", "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.vantrel.eggsplorer"},
                                                {"verifySchema", "com.vantrel.eggsplorer"}, {"imageUrl", base + "/i.jpg"}}})},
      {"globalconfig", {{"enableTitleScreen", true}, {"enableWinScreen", false}, {"hideAlreadyInstalled", false}, {"enableInterstitial", false}}}}));
  // Each round lets the running transfers end and then steps one frame, so a download started by
  // that frame is waited for in the next round.
  for (int i = 0; i < 60; ++i) {
    web->WaitForTransfers();
    game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
  }
  // The panel is created only after the downloads, so it finds its promotion ready when it starts.
  const auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/CrossPromo/CrossPromoPanel");
  ASSERT_TRUE(prefab);
  engine::GameObject* panel = engine::Instantiate(*prefab);
  ASSERT_NE(panel, nullptr);
  game.StepSeconds(0.2);
  auto* controller = panel->GetComponent<yolkrise::CrossPromoPanelController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->Displayed(), nullptr);
  const engine::Transform* content = panel->GetTransform().Find("Content");
  ASSERT_TRUE(content && content->GetGameObject().ActiveInHierarchy());
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    // The language changes while the panel is already up, so its labels must follow a live switch.
    // The frames stepped afterwards come before the picture is taken and the texts are read.
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    game.StepSeconds(0.2);
    const std::string name = std::string("yolkrise_cross_promo_panel_") + language + "_" + std::to_string(width) + "x" +
                             std::to_string(height) + ".png";
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / name));
    const yolkrise::testing::DrawnTexts texts = yolkrise::testing::DrawnTexts::Collect(panel);
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // entry.
    EXPECT_TRUE(texts.spilling.empty()) << texts.spilling.front();
    // The game's name comes from the configuration, so it reads the same in both languages.
    EXPECT_NE(std::find(texts.shown.begin(), texts.shown.end(), "Eggsplorer"), texts.shown.end());
  }
  // Press and release fall in separate frames, so the input system sees a touch begin and then end
  // on the content.
  engine::ScriptedInput& input = game.World().GetSystem<engine::InputSystem>()->Script();
  input.BeginTouch(0, yolkrise::testing::UiTree::CentreOf(content->GetGameObject()));
  game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
  input.EndTouch(0);
  game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
  ASSERT_FALSE(engine::UrlOpener::Opened().empty());
  // rfind with position 0 tests for a prefix: the link must start this way, and whatever follows
  // "referrer=" is left open. The join is "&" because the store address already has its "?id=".
  EXPECT_EQ(engine::UrlOpener::Opened().back().rfind("https://play.google.com/store/apps/details?id=com.vantrel.eggsplorer&referrer=", 0), 0u);
}

// One wide window (16:9) and one narrower in shape (4:3), since the texts are fitted differently
// in each.
INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, CrossPromoPanelPicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace

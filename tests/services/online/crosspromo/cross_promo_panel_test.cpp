#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/url_opener.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/crosspromo/cross_promo_panel_controller.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/set_field.hpp"
#include "ui/components/plain_text_component.hpp"

namespace {

using vantrel::crosspromo::CrossPromoFeature;
using yolkrise::CrossPromoPanelController;
using yolkrise::CrossPromoService;
using PanelJson = nlohmann::ordered_json;

PanelJson PanelPromoReply(const std::string& base, const std::string& clickUrl) {
  return PanelJson{{"games", PanelJson::array({PanelJson{{"appName", "com.vantrel.other"}, {"title", "Other Game"}, {"priority", 1},
                                                        {"frequency", 2}, {"type", 0}, {"device", "googleplay"},
                                                        {"tagline", "crosspromo.play"}, {"videoUrl", base + "/v.mp4"},
                                                        {"clickUrl", clickUrl}, {"verifySchema", "com.vantrel.other"},
                                                        {"imageUrl", base + "/i.jpg"}}})},
                   {"globalconfig", {{"enableTitleScreen", true}, {"enableWinScreen", false}, {"hideAlreadyInstalled", false},
                                     {"enableInterstitial", false}}}};
}

class CrossPromoPanelTest : public ::testing::Test {
 protected:
  CrossPromoPanelTest() {
    vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
    for (const char* name : {"/v.mp4", "/i.jpg"})
      server.Routes().Get(name, [](const httplib::Request&, httplib::Response& res) { res.set_content("asset", "video/mp4"); });
    server.Start();
    feature.SetWebClient(&web);
    screens.config->EnableFeatures.CrossPromoTitleScreen = true;
    CrossPromoService::Init(&feature, nullptr);
    panelObject = &screens.world.CreateGameObject("Panel");
    content = &screens.world.CreateGameObject("Content", &panelObject->GetTransform());
    engine::GameObject& title = screens.world.CreateGameObject("Title", &content->GetTransform());
    titleText = &title.AddComponent<yolkrise::PlainTextComponent>();
    panelObject->SetActive(false);
    panel = &panelObject->AddComponent<CrossPromoPanelController>();
    EXPECT_TRUE(yolkrise::testing::SetField(*panel, "_ContentPanel", engine::Ref<engine::GameObject>(content)));
    EXPECT_TRUE(yolkrise::testing::SetField(*panel, "_TitleText", engine::Ref<yolkrise::BaseTextComponent>(titleText)));
  }
  void FinishDownloads() {
    for (int frame = 0; frame < 120; ++frame) {
      web.WaitForTransfers();
      screens.Step();
      feature.OnUpdate(1.0f / 60.0f);
    }
  }

  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::LocalHttpServer server;
  yolkrise::testing::ScreenWorld screens;
  engine::WebRequestSystem& web = screens.world.AddSystem<engine::WebRequestSystem>();
  CrossPromoFeature feature;
  engine::GameObject* panelObject = nullptr;
  engine::GameObject* content = nullptr;
  yolkrise::PlainTextComponent* titleText = nullptr;
  CrossPromoPanelController* panel = nullptr;
};

TEST_F(CrossPromoPanelTest, APanelShownTooEarlyFillsItselfOnceTheAssetsAreDownloadedAndAPressOpensTheStorePage) {
  panelObject->SetActive(true);
  EXPECT_FALSE(content->ActiveSelf());
  ASSERT_TRUE(feature.ApplyConfiguration(PanelPromoReply(server.Url(""), "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.vantrel.other")));
  EXPECT_FALSE(content->ActiveSelf()) << "the rebuild started the downloads; nothing is on disk yet";
  FinishDownloads();
  ASSERT_TRUE(content->ActiveSelf());
  ASSERT_NE(panel->Displayed(), nullptr);
  EXPECT_EQ(titleText->Text(), "Other Game");
  panel->OnPlayButtonClicked();
  ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
  EXPECT_EQ(engine::UrlOpener::Opened().front(),
            "https://play.google.com/store/apps/details?id=com.vantrel.other&referrer=utm_source%3Dcom.vantrel.yolkriseandroid"
            "%26utm_medium%3Dcross_promo");
  panelObject->SetActive(false);
  EXPECT_EQ(panel->Displayed(), nullptr);
  panel->OnPlayButtonClicked();
  EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u) << "nothing displayed, nothing opened";
}

TEST_F(CrossPromoPanelTest, AStoreAddressThatIsNoWebPageIsRefused) {
  ASSERT_TRUE(feature.ApplyConfiguration(PanelPromoReply(server.Url(""), "javascript%3Aalert(1)")));
  FinishDownloads();
  panelObject->SetActive(true);
  ASSERT_NE(panel->Displayed(), nullptr);
  panel->OnPlayButtonClicked();
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  EXPECT_TRUE(screens.log.Contains("javascript:alert(1)"));
}

TEST_F(CrossPromoPanelTest, EveryThirdDisplayOfAnyPlacementAlsoGoesToTheBackendLog) {
  screens.config->GameConfig.CrossPromoLoggingInterval = 3;
  std::vector<bool> logged;
  for (int i = 0; i < 6; ++i) {
    CrossPromoService::OnCrossPromoShown();
    logged.push_back(CrossPromoService::ShouldLogCrossPromoToVrLogs());
  }
  EXPECT_EQ(logged, (std::vector<bool>{false, false, true, false, false, true}));
}

}  // namespace

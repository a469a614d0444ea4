#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/crosspromo/app_install_checker.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using vantrel::crosspromo::CrossPromoFeature;
using vantrel::crosspromo::CrossPromoType;
using Json = nlohmann::ordered_json;

Json CrossPromoGame(const std::string& app, int priority, int frequency, const std::string& base, int type = 0,
                    const std::string& device = "googleplay") {
  return Json{{"appName", app},          {"title", app + " title"}, {"priority", priority}, {"frequency", frequency},
              {"type", type},            {"device", device},        {"tagline", "crosspromo.play"},
              {"videoUrl", base + "/" + app + ".mp4"}, {"clickUrl", "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3D" + app},
              {"verifySchema", app},     {"imageUrl", base + "/" + app + ".jpg"}};
}

class CrossPromoFeatureTest : public ::testing::Test {
 protected:
  CrossPromoFeatureTest() {
    vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
    for (const char* name : {"/a.mp4", "/a.jpg", "/b.mp4", "/b.jpg", "/c.mp4"})
      server.Routes().Get(name, [](const httplib::Request& req, httplib::Response& res) { res.set_content("asset " + req.path, "video/mp4"); });
    server.Routes().Get("/c.jpg", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>not here</html>", "text/html");
    });
    server.Start();
    feature.SetWebClient(&web);
  }

  Json Reply(std::vector<Json> games, bool winScreen = true) {
    return Json{{"games", games},
                {"globalconfig", {{"enableTitleScreen", true}, {"enableWinScreen", winScreen},
                                  {"hideAlreadyInstalled", false}, {"enableInterstitial", false}}}};
  }
  // Frames until the downloads have all ended.
  void FinishDownloads() {
    for (int frame = 0; frame < 200; ++frame) {
      web.WaitForTransfers();
      world.Step(1.0 / 60.0);
      feature.OnUpdate(1.0f / 60.0f);
    }
  }
  std::string Show(CrossPromoType type) {
    auto promo = feature.GetPromo(type);
    if (!promo) return "none";
    promo->AddOccurence();
    return promo->AppName;
  }

  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::LocalHttpServer server;
  engine::World world;
  engine::WebRequestSystem& web = world.AddSystem<engine::WebRequestSystem>();
  CrossPromoFeature feature;
};

TEST_F(CrossPromoFeatureTest, OnlyOtherGamesForThisDeviceAreOfferedInPriorityOrder) {
  const std::string base = server.Url("");
  ASSERT_TRUE(feature.ApplyConfiguration(Reply({CrossPromoGame("b", 2, 1, base), CrossPromoGame("com.vantrel.yolkriseandroid", 0, 1, base),
                                                CrossPromoGame("x", 0, 1, base, 0, ""), CrossPromoGame("ios", 0, 1, base, 0, "iphone|ipad"),
                                                CrossPromoGame("a", 1, 2, base), CrossPromoGame("never", 0, 0, base)})));
  std::vector<std::string> offered;
  for (const auto& item : feature.AvailablePromos()) offered.push_back(item->AppName);
  EXPECT_EQ(offered, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(feature.AvailablePromos().front()->ClickURL,
            "https://play.google.com/store/apps/details?id=a&referrer=utm_source%3Dcom.vantrel.yolkriseandroid%26utm_medium%3Dcross_promo");
  vantrel::crosspromo::AppInstallChecker::SetCheck([](std::string_view package) { return package == "a"; });
  Json hiding = Reply({CrossPromoGame("a", 1, 2, base), CrossPromoGame("b", 2, 1, base)});
  hiding["globalconfig"]["hideAlreadyInstalled"] = true;
  ASSERT_TRUE(feature.ApplyConfiguration(hiding));
  ASSERT_EQ(feature.AvailablePromos().size(), 1u);
  EXPECT_EQ(feature.AvailablePromos().front()->AppName, "b");
}

TEST_F(CrossPromoFeatureTest, ReadyGamesTakeTurnsByFrequencyAndAGameWithAMissingAssetIsNeverReady) {
  const std::string base = server.Url("");
  ASSERT_TRUE(feature.ApplyConfiguration(Reply({CrossPromoGame("a", 1, 2, base), CrossPromoGame("b", 2, 1, base),
                                                CrossPromoGame("c", 3, 1, base)})));
  EXPECT_EQ(Show(CrossPromoType::TitleScreen), "none") << "nothing is on disk yet";
  feature.Download(CrossPromoType::TitleScreen);
  FinishDownloads();
  std::vector<std::string> shown;
  for (int i = 0; i < 7; ++i) shown.push_back(Show(CrossPromoType::TitleScreen));
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "a", "b", "a", "a", "b", "a"}));
  const auto* c = feature.AvailablePromos().back().get();
  ASSERT_EQ(c->AppName, "c");
  ASSERT_TRUE(c->CachedImageURL);
  EXPECT_FALSE(std::filesystem::exists(*c->CachedImageURL)) << "the 404 page is not taken for the image";
  EXPECT_FALSE(std::filesystem::exists(c->CachedImageURL->string() + ".part"));
  EXPECT_TRUE(std::filesystem::exists(*c->VideoPlayerURL));
  EXPECT_FALSE(c->IsReady());
  EXPECT_EQ(engine::ReadWholeFile(*feature.AvailablePromos().front()->VideoPlayerURL), "asset /a.mp4");
}

TEST_F(CrossPromoFeatureTest, SwitchedOffPlacementsAndBannersShowNothing) {
  const std::string base = server.Url("");
  ASSERT_TRUE(feature.ApplyConfiguration(Reply({CrossPromoGame("a", 1, 2, base, 1), CrossPromoGame("b", 1, 2, base, 4)}, false)));
  feature.Download(CrossPromoType::WinScreen);
  feature.Download(CrossPromoType::Banner);
  FinishDownloads();
  EXPECT_EQ(Show(CrossPromoType::WinScreen), "none");
  EXPECT_EQ(Show(CrossPromoType::Banner), "none");
  EXPECT_EQ(Show(CrossPromoType::Other), "none");
}

TEST_F(CrossPromoFeatureTest, BadRepliesKeepThePromotionsAndABrokenCacheIsDeleted) {
  const std::string base = server.Url("");
  ASSERT_TRUE(feature.ApplyConfiguration(Reply({CrossPromoGame("a", 1, 2, base)})));
  Json wrong = Reply({CrossPromoGame("b", 1, 2, base)});
  wrong["games"][0]["priority"] = "first";
  EXPECT_FALSE(feature.ApplyConfiguration(wrong));
  EXPECT_FALSE(feature.ApplyConfiguration(Json::array({1, 2})));
  ASSERT_EQ(feature.AvailablePromos().size(), 1u);
  EXPECT_EQ(feature.AvailablePromos().front()->AppName, "a");

  const std::filesystem::path cache = vantrel::runtime::StoragePaths::CrossPromoConfigCachePath();
  ASSERT_TRUE(engine::WriteFileAtomically(cache, "{not json"));
  CrossPromoFeature fresh;
  fresh.LoadCache();
  EXPECT_FALSE(std::filesystem::exists(cache));
  EXPECT_TRUE(fresh.AvailablePromos().empty());
}

TEST_F(CrossPromoFeatureTest, ACachedListShowsPromotionsBeforeTheBackendAnswers) {
  const std::string base = server.Url("");
  ASSERT_TRUE(engine::WriteFileAtomically(vantrel::runtime::StoragePaths::CrossPromoConfigCachePath(),
                                          Reply({CrossPromoGame("b", 2, 1, base)}).dump()));
  CrossPromoFeature cached;
  cached.LoadCache();
  ASSERT_EQ(cached.AvailablePromos().size(), 1u);
  EXPECT_EQ(cached.AvailablePromos().front()->AppName, "b");
}

}  // namespace

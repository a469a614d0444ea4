// The promotions against the stand-in backend on this machine, frames stepped on the virtual
// clock: the flights reply is filtered, ordered and rotated; pictures and videos are fetched
// one after another into files, an error page never standing in for one; the cache shows
// promotions before the backend answers and its hash counts only while it exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/facades/app_info.hpp"
#include "core/features/global_context.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/storage/storage_paths.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/threading/thread_pool.hpp"
#include "engine/video/video_player.hpp"
#include "services/online/crosspromo/cross_promo_download_manager.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/shipped_configuration.hpp"
#include "tests/support/stand_in_backend.hpp"

namespace {

using vantrel::cross_promo::CrossPromoDownloadManager;
using vantrel::cross_promo::CrossPromoFeature;
using vantrel::cross_promo::CrossPromoFlights;
using vantrel::cross_promo::CrossPromoService;
using vantrel::cross_promo::CrossPromoType;
using vantrel::threading::GlobalDispatcher;

// The running game's own id: the reply's entry with this name is filtered out, and the click links
// carry it as their utm_source.
constexpr const char* kCrossPromoOwnApp = "com.vantrel.yolkrise";

// One game record of the backend's reply. The defaults pass the filter, so a test spells out only
// what it is about. In the type field 0 is the title screen, 1 the win screen, 2 the other
// placement and 3 the interstitial.
struct CrossPromoGameLine {
  std::string appName;
  int priority = 1;
  int frequency = 1;
  int type = 0;
  std::string device = "googleplay";
  std::string video;  // asset names on the stand-in; empty: none
  std::string image;
};

// The fixture holds a backend with three good assets and one that answers 404, a world to step,
// and the static state the feature reads. A test sets a reply built by Lines, makes a feature,
// calls Init and then Settle; after that the lists, files and request counts are stable enough to
// compare.
class CrossPromoBackend : public ::testing::Test {
 protected:
  using StandIn = yolkrise::testing::StandInBackend;

  void SetUp() override {
    m_backend.SetAsset("ok.mp4", 200, "video bytes");
    m_backend.SetAsset("ok.jpg", 200, "picture bytes");
    m_backend.SetAsset("ok2.jpg", 200, "other picture bytes");
    m_backend.SetAsset("gone.jpg", 404, "<html>not found</html>");
    m_backend.Start();
    vantrel::AppInfo::SetUdid("device-1");
    vantrel::AppInfo::SetAppName(kCrossPromoOwnApp);
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_host = &m_world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    // The global context is a bare pointer to a component owned by this world, so TearDown clears
    // it before the world is destroyed.
    vantrel::features::GlobalContext::Set(m_host);
    GlobalDispatcher::Init();
    // The fixture keeps a share of the same configuration object it hands over, so a test can
    // still flip switches in it before its feature starts.
    m_config = yolkrise::testing::ShippedConfiguration();
    vantrel::AppConfigHolder::SetConfig(m_config);
  }
  void TearDown() override {
    vantrel::features::GlobalContext::Set(nullptr);
    GlobalDispatcher::Reset();
  }

  // The backend must be started first, as its host text goes into the address. Init is left to the
  // caller, so that a test can prepare the cache, settings or reply beforehand.
  std::unique_ptr<CrossPromoFeature> MakeFeature() {
    auto feature = std::make_unique<CrossPromoFeature>();
    feature->GetVRDeals.Config = {m_backend.Host(), StandIn::kCrossPromoPath, "http"};
    feature->GetVRDeals.HashKey = "udid";
    return feature;
  }
  // Builds the reply in the backend's record format: pairs joined by single semicolons, each
  // record closed by ";;;end" and a newline, and the global switches last. The links are encoded
  // because they hold characters such as "=" that also separate fields, and "--" marks a missing
  // video or image.
  std::string Lines(const std::vector<CrossPromoGameLine>& games, const std::string& global) {
    std::string lines;
    for (const auto& g : games) {
      lines += "dataType=games;;;dataValue=appName=" + g.appName + ";title=" + g.appName + " Title;priority=" +
               std::to_string(g.priority) + ";frequency=" + std::to_string(g.frequency) +
               ";type=" + std::to_string(g.type) + ";device=" + g.device + ";tagline=TAG_" + g.appName +
               ";videoUrl=" + (g.video.empty() ? "--" : StandIn::EncodeForRecord(m_backend.AssetUrl(g.video))) +
               ";imageUrl=" + (g.image.empty() ? "--" : StandIn::EncodeForRecord(m_backend.AssetUrl(g.image))) +
               ";clickUrl=" + StandIn::EncodeForRecord("market://details?id=" + g.appName) +
               ";verifySchema=" + g.appName + ";;;end\n";
    }
    return lines + "dataType=globalconfig;;;dataValue=" + global + ";;;end\n";
  }
  // Frames until every reply, reading and download has been heard (bounded: no waiting on
  // the wall clock).
  void Settle() {
    // One round delivers replies, steps the world, finishes pool work and runs what that work
    // queued for this thread. The order matters: the queue is run only after the pool is idle, so
    // results made in this round are heard in it.
    for (int frame = 0; frame < 40; ++frame) {
      m_web->WaitForTransfers();
      m_world.Step(1.0 / 60);
      engine::ThreadPool::Shared().WaitIdle();
      GlobalDispatcher::RunQueue();
      // Idle means no transfer, no download under way and none queued. The first three frames
      // never end the loop, since at the very start everything can look idle before routines have
      // begun their work; the earliest exit is in the fourth.
      if (m_web->PendingCount() == 0 && !CrossPromoDownloadManager::IsBusy() &&
          CrossPromoDownloadManager::QueuedCount() == 0 && frame > 2)
        return;
    }
  }
  std::string SentHash() {
    const auto requests = m_backend.Requests();
    EXPECT_FALSE(requests.empty());
    if (requests.empty()) return "<none>";
    EXPECT_TRUE(requests.back().hashAccepted);
    for (const auto& [name, value] : requests.back().form)
      if (name == "lastUpdateHash") return value;
    return "<none>";
  }
  // Keeps the order of the list, so a comparison checks sorting as well as filtering.
  static std::vector<std::string> Names(const std::vector<CrossPromoFeature::Item>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->AppName);
    return names;
  }

  yolkrise::testing::PersistentSandbox m_sandbox;
  StandIn m_backend;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  yolkrise::testing::RoutineHost* m_host = nullptr;
  std::shared_ptr<yolkrise::SharedAppConfig> m_config;
};

// Follows one reply through the feature: filtering and sorting into lists, the links and file
// names of an item, the downloads for a placement, and then the rotation between the promotions
// that are ready.
TEST_F(CrossPromoBackend, TheReplyIsFilteredOrderedAndTheTitleScreenRotatesByFrequency) {
  // The first four entries must vanish: the game itself, one with no device, one for other devices
  // only, and one with frequency 0. The rest sort by priority 1, 1, 2, 5, 5, and ties keep their
  // order here, so a comes before win and first before second.
  m_backend.SetCrossPromoReply(
      Lines({{kCrossPromoOwnApp, 0, 3, 0, "googleplay", "ok.mp4", "ok.jpg"},
             {"com.other.empty", 0, 3, 0, "", "ok.mp4", "ok.jpg"},
             {"com.other.ios", 0, 3, 0, "iphone|ipad", "ok.mp4", "ok.jpg"},
             {"com.other.never", 0, 0, 0, "googleplay", "ok.mp4", "ok.jpg"},
             {"com.other.b", 2, 1, 0, "iphone|googleplay", "", "ok2.jpg"},
             {"com.other.a", 1, 2, 0, "googleplay", "ok.mp4", "ok.jpg"},
             {"com.other.win", 1, 1, 1, "googleplay", "", "ok.jpg"},
             {"com.other.first", 5, 1, 2, "googleplay", "", "ok.jpg"},
             {"com.other.second", 5, 1, 2, "googleplay", "", "ok.jpg"}},
            "enableTitleScreen=true;enableWinScreen=false;hideAlreadyInstalled=true;enableInterstitial=false"),
      "h1");
  auto feature = MakeFeature();
  feature->Init(*m_host);
  Settle();
  EXPECT_EQ(SentHash(), "") << "no cache yet: nothing is held, whatever the settings say";
  EXPECT_EQ(Names(feature->AvailablePromos),
            (std::vector<std::string>{"com.other.a", "com.other.win", "com.other.b", "com.other.first", "com.other.second"}));
  EXPECT_EQ(Names(*feature->GetAvailablePromos(CrossPromoType::Other)),
            (std::vector<std::string>{"com.other.first", "com.other.second"}))
      << "equal priorities keep the backend's order";
  // A placement without promotions gives an empty list, not a null one.
  ASSERT_NE(feature->GetAvailablePromos(CrossPromoType::Banner), nullptr);
  EXPECT_TRUE(feature->GetAvailablePromos(CrossPromoType::Banner)->empty());
  EXPECT_TRUE(std::filesystem::exists(vantrel::runtime::StoragePaths::CrossPromoConfigCachePath()));
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(CrossPromoFlights::kHashKey), "h1") << "stored once the cache is written";

  // The referrer is appended to the decoded link. Its own "=" and "&" are escaped as %3D and %26,
  // so that the store link sees one parameter instead of several.
  const auto& a = *feature->AvailablePromos[0];
  EXPECT_EQ(a.ClickURL,
            "market://details?id=com.other.a&referrer=utm_source%3Dcom.vantrel.yolkrise%26utm_medium%3Dcross_promo");
  EXPECT_EQ(a.VideoUrl, m_backend.AssetUrl("ok.mp4"));
  ASSERT_TRUE(a.VideoPlayerURL);
  // The local name is 32 characters followed by "_promo.mp4", 42 in all, whatever the length of
  // the URL.
  EXPECT_EQ(std::filesystem::path(*a.VideoPlayerURL).filename().string().size(), 32u + std::string("_promo.mp4").size());
  EXPECT_EQ(feature->GetPromo(CrossPromoType::TitleScreen), nullptr) << "nothing downloaded yet";

  feature->Download(CrossPromoType::TitleScreen);
  feature->Download(CrossPromoType::WinScreen);  // switched off: nothing fetched
  Settle();
  // Promotion b has no video, so the title screen needs one video and two pictures. The picture of
  // a is not counted here because other entries share its URL.
  EXPECT_EQ(m_backend.AssetRequestCount("ok.mp4"), 1u);
  EXPECT_EQ(m_backend.AssetRequestCount("ok2.jpg"), 1u);
  EXPECT_TRUE(std::filesystem::exists(*a.CachedImageURL));
  std::vector<std::string> shown;
  // GetPromo only picks; AddOccurence moves the rotation on. With frequency 2 for a and 1 for b
  // the cycle is a, a, b, so seven turns give two full cycles and one more a.
  for (int i = 0; i < 7; ++i) {
    const auto promo = feature->GetPromo(CrossPromoType::TitleScreen);
    ASSERT_NE(promo, nullptr);
    shown.push_back(promo->AppName);
    promo->AddOccurence();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"com.other.a", "com.other.a", "com.other.b", "com.other.a", "com.other.a",
                                             "com.other.b", "com.other.a"}));
  feature->Download(CrossPromoType::Other);
  Settle();
  EXPECT_EQ(feature->GetPromo(CrossPromoType::WinScreen), nullptr) << "the win screen is switched off";
  EXPECT_EQ(feature->GetPromo(CrossPromoType::Banner), nullptr);
  // Both remaining promotions have the same priority and frequency, so the first in the list is
  // offered, and asking again without AddOccurence does not change it.
  ASSERT_NE(feature->GetPromo(CrossPromoType::Other), nullptr);
  EXPECT_EQ(feature->GetPromo(CrossPromoType::Other)->AppName, "com.other.first");
}

// A promotion counts as ready only when each file it names is on disk. Here the video arrives and
// the picture gets a 404, so the placement has nothing to show until a later Download succeeds.
TEST_F(CrossPromoBackend, APictureAnsweredWithAnErrorLeavesNoFileAndThePromotionNotReady) {
  m_backend.SetCrossPromoReply(Lines({{"com.other.a", 1, 1, 0, "googleplay", "ok.mp4", "gone.jpg"}}, "enableTitleScreen=1"),
                               "h1");
  auto feature = MakeFeature();
  feature->Init(*m_host);
  Settle();
  ASSERT_EQ(feature->AvailablePromos.size(), 1u);
  feature->Download(CrossPromoType::TitleScreen);
  Settle();
  const auto& item = *feature->AvailablePromos[0];
  EXPECT_TRUE(std::filesystem::exists(*item.VideoPlayerURL)) << "the video came";
  EXPECT_FALSE(std::filesystem::exists(*item.CachedImageURL)) << "the error page is not the picture";
  // The temporary file has to go as well, not just the final name.
  EXPECT_FALSE(std::filesystem::exists(*item.CachedImageURL + ".part"));
  EXPECT_FALSE(item.IsReady());
  EXPECT_EQ(feature->GetPromo(CrossPromoType::TitleScreen), nullptr);

  // The same URL now answers with a picture. The second preparation fetches only what is missing,
  // so the video's count stays at one.
  m_backend.SetAsset("gone.jpg", 200, "picture at last");
  feature->Download(CrossPromoType::TitleScreen);  // the next preparation asks again
  Settle();
  EXPECT_EQ(m_backend.AssetRequestCount("ok.mp4"), 1u) << "a file on disk is not fetched again";
  EXPECT_TRUE(item.IsReady());
  EXPECT_NE(feature->GetPromo(CrossPromoType::TitleScreen), nullptr);
}

// Every case stores the same hash and varies only the cache file. What differs in the request and
// in the early list therefore comes from whether that file could be read.
TEST_F(CrossPromoBackend, TheCacheShowsPromotionsAtOnceAndItsHashCountsOnlyWhileItIsReadable) {
  const std::string cache = vantrel::runtime::StoragePaths::CrossPromoConfigCachePath();
  // Numbers and switches are written as strings in the cache, and reading has to accept them so.
  // With both assets given as "--" the case needs no downloads.
  const std::string good =
      R"({"games":[{"appName":"com.other.cached","title":"Cached","priority":"1","frequency":"1","type":"0",)"
      R"("device":"googleplay","imageUrl":"--","videoUrl":"--","clickUrl":"x"}],"globalconfig":[{"enableTitleScreen":"true"}]})";
  struct CacheCase {
    const char* name;
    std::optional<std::string> cacheText;  // none: no file
    std::string sentHash;
    std::size_t promosBeforeReply;
    bool cacheKept;
  };
  // The last two cases fail at different stages: one is not JSON at all, the other is valid JSON
  // with an object where the list of games belongs. Both end like a missing file, with an empty
  // hash and no early promotions.
  const std::vector<CacheCase> cases = {
      {"a readable cache", good, "h7", 1, true},
      {"no cache", std::nullopt, "", 0, false},
      {"a cache that is not JSON", std::string("{{{ not json"), "", 0, false},
      {"a cache of the wrong shape", std::string(R"({"games":{"appName":3}})"), "", 0, false},
  };
  for (const auto& c : cases) {
    // The sandbox is shared by all cases, and a case can leave a file or hash behind, so both are
    // set afresh each time.
    std::filesystem::remove(cache);
    // The temporary stream closes at the end of this statement, so the text is on disk before Init
    // reads it.
    if (c.cacheText) std::ofstream(cache) << *c.cacheText;
    vantrel::runtime::PrefsWrapper::SetString(CrossPromoFlights::kHashKey, "h7");
    auto feature = MakeFeature();
    feature->Init(*m_host);  // the reply can come no earlier than the next frame
    // No frame has been stepped since Init, so whatever is listed can only come from the cache.
    EXPECT_EQ(feature->AvailablePromos.size(), c.promosBeforeReply) << c.name;
    // A cache that cannot be read is deleted during Init, not just ignored.
    EXPECT_EQ(std::filesystem::exists(cache), c.cacheKept) << c.name;
    Settle();
    EXPECT_EQ(SentHash(), c.sentHash) << c.name;
  }
}

// A reply is taken whole or not at all: when one field cannot be read, the lists from the previous
// reply stay and a single error names the field.
TEST_F(CrossPromoBackend, AReplyOfTheWrongShapeKeepsTheConfigurationInUse) {
  m_backend.SetCrossPromoReply(Lines({{"com.other.a", 1, 1, 0, "googleplay", "", "ok.jpg"}}, "enableTitleScreen=true"),
                               "h1");
  auto feature = MakeFeature();
  feature->Init(*m_host);
  Settle();
  ASSERT_EQ(Names(feature->AvailablePromos), std::vector<std::string>{"com.other.a"});
  std::vector<std::string> errors;
  // Added after the first reply has settled, so only errors from the second are collected. The
  // callback holds a reference to the local vector and must be removed before the test ends.
  const int listener = engine::Log::AddMessageListener([&](engine::LogLevel level, std::string_view message, std::string_view) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  });
  // The priority is a word where a number is expected. The game has a new name, so it would show
  // up in the list if any of this reply were used.
  m_backend.SetCrossPromoReply("dataType=games;;;dataValue=appName=com.other.z;priority=first;frequency=1;;;end\n", "h2");
  feature->OnResume();
  Settle();
  engine::Log::RemoveMessageListener(listener);
  EXPECT_EQ(Names(feature->AvailablePromos), std::vector<std::string>{"com.other.a"});
  // This stops the test when the count is wrong, so the reads of the first entry below stay in
  // range.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("CrossPromo Flights error: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("priority"), std::string::npos) << errors[0];
}

// Queues good, missing and refused downloads together and checks that each valid one calls back
// exactly once, in the order queued, with nothing overlapping.
TEST_F(CrossPromoBackend, DownloadsRunOneAfterAnotherAndAFailureDoesNotStopTheQueue) {
  const std::filesystem::path folder = m_sandbox.DataPath() / "Cache";
  std::vector<std::pair<int, bool>> heard;
  std::vector<std::size_t> thirdAskedWhenSecondHeard;
  const char* names[] = {"ok.jpg", "gone.jpg", "ok2.jpg", "plain.jpg", "local.jpg"};
  // Only https leaves this machine: plain http elsewhere and other schemes are refused.
  const std::string urls[] = {m_backend.AssetUrl(names[0]), m_backend.AssetUrl(names[1]), m_backend.AssetUrl(names[2]),
                              "http://promo.example/plain.jpg", "file:///etc/hostname"};
  // The index is captured by value because the loop variable changes, while the result vectors are
  // captured by reference and outlive the frames stepped below.
  for (int i = 0; i < 5; ++i)
    CrossPromoDownloadManager::Download({urls[i], (folder / names[i]).string(), [&, i](bool ok) {
                                           heard.emplace_back(i, ok);
                                           // Run inside the second download's callback: a count of
                                           // 0 shows that the third request had not reached the
                                           // backend when the second was reported as failed.
                                           if (i == 1) thirdAskedWhenSecondHeard.push_back(m_backend.AssetRequestCount("ok2.jpg"));
                                         }});
  // Neither of these two may call back. If one did, a 9 would appear in the results and break the
  // comparison.
  CrossPromoDownloadManager::Download({"", (folder / "x").string(), [&](bool) { heard.emplace_back(9, false); }});
  CrossPromoDownloadManager::Download({"https://127.0.0.1/never", "", [&](bool) { heard.emplace_back(9, false); }});
  // Five are accepted and the first starts at once, which leaves four waiting.
  EXPECT_EQ(CrossPromoDownloadManager::QueuedCount(), 4u) << "one is under way, the two without a URL or a file are ignored";
  // Ends as soon as all five have called back; the limit of 60 frames turns a stuck queue into a
  // failed comparison instead of an endless loop.
  for (int frame = 0; frame < 60 && heard.size() < 5; ++frame) {
    m_web->WaitForTransfers();
    EXPECT_LE(m_web->PendingCount(), 1u) << "never two at once";
    m_world.Step(1.0 / 60);
  }
  // A refused address reports false through the same callback as a failed transfer, and keeps its
  // place in the order.
  EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}, {3, false}, {4, false}}));
  EXPECT_FALSE(std::filesystem::exists(folder / "plain.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "local.jpg"));
  EXPECT_EQ(thirdAskedWhenSecondHeard, std::vector<std::size_t>{0u});
  EXPECT_TRUE(std::filesystem::exists(folder / "ok2.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "gone.jpg"));
}

// Two switches decide what is fetched: the game's settings and the backend's reply. The title
// screen has both, the interstitial lacks the first and the win screen the second, while the other
// placement is fetched without a switch being set for it here.
TEST_F(CrossPromoBackend, TheServiceFetchesTheSwitchedOnPlacementsAndCountsDisplaysForTheLog) {
  m_config->EnableFeatures.CrossPromoTitleScreen = true;
  m_config->EnableFeatures.CrossPromoInterstitial = false;
  m_config->GameConfig.CrossPromoLoggingInterval = 3;
  // Each placement gets a picture of its own, so the request counts below tell which placements
  // were fetched.
  m_backend.SetAsset("win.jpg", 200, "win picture bytes");
  m_backend.SetAsset("other.jpg", 200, "settings picture bytes");
  m_backend.SetCrossPromoReply(Lines({{"com.other.a", 1, 2, 0, "googleplay", "ok.mp4", "ok.jpg"},
                                      {"com.other.i", 1, 2, 3, "googleplay", "", "ok2.jpg"},
                                      {"com.other.w", 1, 2, 1, "googleplay", "", "win.jpg"},
                                      {"com.other.o", 1, 2, 2, "googleplay", "", "other.jpg"}},
                                     "enableTitleScreen=true;enableInterstitial=true"),
                               "h1");
  std::shared_ptr<CrossPromoFeature> feature = MakeFeature();
  auto& manager = m_world.CreateGameObject("CrossPromoManager").AddComponent<vantrel::cross_promo::CrossPromoManagerComponent>();
  manager._Feature = feature;
  // The routine starts before the feature has any lists, and must wait for them before it asks for
  // downloads.
  manager.StartRoutine(manager.InitialiseComponent());
  feature->Init(*m_host);
  Settle();
  EXPECT_EQ(m_backend.AssetRequestCount("ok.jpg"), 1u) << "the title screen's assets are fetched once the lists are built";
  EXPECT_EQ(m_backend.AssetRequestCount("ok2.jpg"), 0u) << "the interstitial's are not switched on";
  EXPECT_EQ(m_backend.AssetRequestCount("win.jpg"), 0u) << "the backend does not switch the win screen on";
  EXPECT_EQ(m_backend.AssetRequestCount("other.jpg"), 1u) << "the settings' placement is always on";
  auto& service = CrossPromoService::Instance();
  // Showing does three things at once: it returns the promotion, counts one display on the item,
  // and starts its video in a loop from the local file instead of the remote URL.
  const auto shown = service.TryShowPromo(CrossPromoType::TitleScreen);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->AppName, "com.other.a");
  EXPECT_EQ(feature->AvailablePromos[0]->ShownCount(), 1);
  ASSERT_NE(feature->VideoPlayer(), nullptr);
  const engine::VideoPlayer* player = feature->VideoPlayer()->Player();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(player->IsLooping());
  EXPECT_EQ(player->Url(), *feature->AvailablePromos[0]->VideoPlayerURL);
  // Stopping ends playback but keeps the player, so the pointer taken above can still be asked.
  service.StopVideo();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(service.TryShowPromo(CrossPromoType::Interstitial)) << "its picture was never fetched";

  std::vector<bool> toLog;
  // With an interval of 3, the third and sixth of seven calls ask for a log entry. The
  // TryShowPromo calls above do not add to this count, or the first true would come earlier.
  for (int i = 0; i < 7; ++i) toLog.push_back(service.CountShownAndAskToLog());
  EXPECT_EQ(toLog, (std::vector<bool>{false, false, true, false, false, true, false}));
}

// Builds items directly from a game record, without a backend or a world, to check how links and
// missing assets are read.
TEST(CrossPromoItemReading, LinksAreDecodedABrokenEscapeStaysTextAndTheSourceFallsBack) {
  struct ItemCase {
    std::optional<std::string> video, image;
    std::string click;
    std::string expectedClick, expectedSource;
    bool hasVideoFile, hasImageFile;
  };
  const std::string referrer = "&referrer=utm_source%3Dcom.vantrel.yolkrise%26utm_medium%3Dcross_promo";
  // The source is the video's link if there is one, else the picture's, else a fixed text. "--",
  // an absent value and an empty string all mean no asset. An escape that is not hexadecimal, as
  // %ZZ, or is cut short, as %4, stays as written while the valid escapes before it are still
  // decoded.
  const std::vector<ItemCase> cases = {
      {"https%3A%2F%2Fcdn.example%2Fa.mp4", "https%3A%2F%2Fcdn.example%2Fa.jpg", "market%3A%2F%2Fdetails%3Fid%3Dcom.a",
       "market://details?id=com.a" + referrer, "https://cdn.example/a.mp4", true, true},
      {"--", "https%3A%2F%2Fcdn.example%2Fb.jpg", "market%3A%2F%2Fdetails%3Fid%3Dcom.b%ZZ",
       "market://details?id=com.b%ZZ" + referrer, "https://cdn.example/b.jpg", false, true},
      {std::nullopt, "", "x%4", "x%4" + referrer, "No ad source", false, false},
  };
  for (const auto& c : cases) {
    vantrel::cross_promo::CrossPromoGamesConfig game;
    game.appName = "com.other";
    game.frequency = 1;
    game.videoUrl = c.video;
    game.imageUrl = c.image;
    game.clickUrl = c.click;
    // The arguments are the game record, the id of the running game for the referrer, and the
    // folder for local files. A local path is set only for an asset that has a link, and having
    // the path says nothing about the file being there.
    const vantrel::cross_promo::CrossPromoItem item(game, kCrossPromoOwnApp, "/cache");
    EXPECT_EQ(item.ClickURL, c.expectedClick) << c.click;
    EXPECT_EQ(item.AdSource(), c.expectedSource) << c.click;
    EXPECT_EQ(item.VideoPlayerURL.has_value(), c.hasVideoFile) << c.click;
    EXPECT_EQ(item.CachedImageURL.has_value(), c.hasImageFile) << c.click;
    EXPECT_FALSE(item.IsReady()) << "nothing on disk yet";
  }
}

}  // namespace

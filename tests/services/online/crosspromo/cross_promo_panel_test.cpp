// The title screen's promotion panel over the real feature and service, fed by the stand-in
// backend: hidden until a promotion is ready, filled when its download finishes, opening the
// store page with the referrer through the URL opener only; drawn in both languages at the
// phone's and a small window's sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/features/global_context.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/installed_apps.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/threading/thread_pool.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "services/online/crosspromo/cross_promo_download_manager.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"
#include "tests/support/drawn_texts.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/test_wallet.hpp"
#include "ui/crosspromo/cross_promo_interstitial_popup_controller.hpp"
#include "ui/crosspromo/cross_promo_panel_controller.hpp"
#include "ui/popups/popup_manager_component.hpp"

namespace {

using vantrel::cross_promo::CrossPromoDownloadManager;
using vantrel::cross_promo::CrossPromoFeature;
using vantrel::cross_promo::CrossPromoPanelController;
using vantrel::threading::GlobalDispatcher;
using yolkrise::testing::ScreenWorld;
using yolkrise::testing::StandInBackend;

// Where a promotion is shown: the screen's template, the panel in it and its placement, and
// the backend's switch for that placement.
struct CrossPromoPlacementCase {
  const char* prefab;
  const char* panel;
  // Sent as the game's type in the backend's record: 0 for the title, 1 for the win screen, 2 for
  // the settings and 3 for the interstitial.
  int type;
  // Put unchanged into the globalconfig record, so it can carry several settings joined by ";", as
  // in "enableWinScreen=true;hideAlreadyInstalled=true".
  const char* globalSwitch;
};
// The placement used when a test names none.
const CrossPromoPlacementCase kCrossPromoOnTheTitle{"Prefabs/Screens/Title", "Main/CrossPromo", 0, "enableTitleScreen=true"};

// A screen with a promotion manager and the promotions' feature on the stand-in.
struct CrossPromoTitle {
  // Builds everything up to a loaded screen but leaves the feature's Init to the test, which can
  // then check the hidden state first or swap an asset. The placement is read only during
  // construction, so a temporary may be passed; panelPath keeps its own copy.
  CrossPromoTitle(int width, int height, bool portuguese, const std::string& clickUrl,
                  const CrossPromoPlacementCase& placement = kCrossPromoOnTheTitle)
      : screens(width, height, portuguese), panelPath(placement.panel) {
    yolkrise::GameFlowManager::SetGameType(yolkrise::GameType::Normal);
    wallet.coins = 250;
    backend.SetAsset("flappy.mp4", 200, "video bytes");
    // PNG bytes under a .jpg name; the JPEG still's test replaces them with real JPEG data.
    backend.SetAsset("flappy.jpg", 200, yolkrise::testing::SolidPngBytes(64, 32, {40, 200, 120, 255}));
    backend.Start();
    const auto encode = &StandInBackend::EncodeForRecord;
    // Two records, each closed by ";;;end": the one game on offer, then the global switches. The
    // final argument is the hash that goes with this reply.
    backend.SetCrossPromoReply(
        "dataType=games;;;dataValue=appName=com.other.flappy;title=Flappy Feathers;priority=1;frequency=2;type=" +
            std::to_string(placement.type) + ";"
        "device=googleplay;tagline=crosspromo.tagline.flappy_feathers;videoUrl=" +
            encode(backend.AssetUrl("flappy.mp4")) + ";imageUrl=" + encode(backend.AssetUrl("flappy.jpg")) +
            ";clickUrl=" + encode(clickUrl) + ";verifySchema=com.other.flappy;;;end\n"
            "dataType=globalconfig;;;dataValue=" + placement.globalSwitch + ";;;end\n",
        "h1");
    vantrel::AppInfo::SetUdid("device-1");
    // This name returns in the store link's referrer, as utm_source%3Dcom.vantrel.yolkrise.
    vantrel::AppInfo::SetAppName("com.vantrel.yolkrise");
    screens.config->EnableFeatures.CrossPromoTitleScreen = true;
    web = &screens.world.AddSystem<engine::WebRequestSystem>();
    host = &screens.world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    // The global context keeps a plain pointer to a component of this world, so the destructor has
    // to clear it.
    vantrel::features::GlobalContext::Set(host);
    GlobalDispatcher::Init();
    feature = std::make_shared<CrossPromoFeature>();
    feature->GetVRDeals.Config = {backend.Host(), StandInBackend::kCrossPromoPath, "http"};
    feature->GetVRDeals.HashKey = "udid";
    auto& manager = screens.world.CreateGameObject("CrossPromoManager").AddComponent<vantrel::cross_promo::CrossPromoManagerComponent>();
    // The feature is handed over before the component's routine starts. Two frames then pass
    // before the screen is loaded, so the panel wakes with the manager already running.
    manager._Feature = feature;
    manager.StartRoutine(manager.InitialiseComponent());
    screens.Step(2);
    root = &screens.Load(placement.prefab);
    screens.Step(2);
  }
  // The body runs before the members are destroyed, so the global pointer is cleared while the
  // host still exists, and the next title starts with a fresh dispatcher.
  ~CrossPromoTitle() {
    vantrel::features::GlobalContext::Set(nullptr);
    GlobalDispatcher::Reset();
  }
  // Drives the downloads to their end, in at most 40 rounds. The order follows the work: a
  // transfer ends, a frame handles it, the thread pool finishes what that started, and the queue
  // runs what was posted back. If work is still left after the last round it returns without a
  // word, and the test's own checks must notice.
  void Settle() {
    for (int frame = 0; frame < 40; ++frame) {
      web->WaitForTransfers();
      screens.Step(1);
      engine::ThreadPool::Shared().WaitIdle();
      GlobalDispatcher::RunQueue();
      // Idle counters in the first rounds may only mean that nothing has begun, so the earliest
      // return is at frame 3, after four full rounds.
      if (web->PendingCount() == 0 && !CrossPromoDownloadManager::IsBusy() && CrossPromoDownloadManager::QueuedCount() == 0 &&
          frame > 2)
        return;
    }
  }
  // Asks about the content child, not the panel's own object, since the panel can be active while
  // it has nothing to show.
  bool Shown() const { return ScreenWorld::Shown(*root, panelPath + "/" + ContentName()); }
  // The panel must exist in the loaded template: the result of the search is dereferenced at once.
  CrossPromoPanelController& Panel() const {
    return *ScreenWorld::Find(*root, panelPath)->GetComponent<CrossPromoPanelController>();
  }
  // The settings' entry shows its promotion over the more-games button, the others in a box.
  std::string ContentName() const { return panelPath == "Panel/MoreButton" ? "Promo" : "Content"; }
  // On the title, "Title" becomes "Main/CrossPromo/Content/Title"; in the settings it becomes
  // "Panel/MoreButton/Promo/Title".
  std::string ContentPath(const std::string& child) const { return panelPath + "/" + ContentName() + "/" + child; }
  // The settings' entry carries its text on Action itself, the boxes on a Label beneath it.
  std::string ActionPath() const { return ContentPath(ContentName() == "Promo" ? "Action" : "Action/Label"); }

  // Members are built in this order and destroyed in reverse, so the sandbox is in place before
  // the screen, wallet and backend and outlives them all.
  yolkrise::testing::PersistentSandbox sandbox;
  ScreenWorld screens;
  std::string panelPath;
  yolkrise::testing::TestWallet wallet;
  StandInBackend backend;
  // This pointer, the host and the root refer to objects inside the screens' world and own
  // nothing.
  engine::WebRequestSystem* web = nullptr;
  yolkrise::testing::RoutineHost* host = nullptr;
  // Shared with the manager component, so the tests can inspect the same promotions that the panel
  // draws from.
  std::shared_ptr<CrossPromoFeature> feature;
  engine::GameObject* root = nullptr;
};

TEST(CrossPromoPanel, HiddenUntilReadyThenFilledAndOpeningTheStorePageInEveryLanguageAndSize) {
  struct PanelCase {
    int width, height;
    bool portuguese;
    const char* tagline;
  };
  const std::vector<PanelCase> cases = {{1280, 720, false, "Flap, dodge and fly!"},
                                        {800, 600, false, "Flap, dodge and fly!"},
                                        {1280, 720, true, "Bata as asas, desvie e voe!"},
                                        {800, 600, true, "Bata as asas, desvie e voe!"}};
  for (const auto& c : cases) {
    const std::string name = std::string(c.portuguese ? "pt" : "en") + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(name);
    // The list of opened addresses is static and outlives each title. Without the reset, the check
    // for exactly one opened page would also count the previous case's.
    engine::UrlOpener::Reset();
    CrossPromoTitle title(c.width, c.height, c.portuguese, "market://details?id=com.other.flappy");
    // Init has not run yet, so no promotion has even been asked for.
    EXPECT_FALSE(title.Shown()) << "enabled before any promotion is ready";
    title.feature->Init(*title.host);
    title.Settle();
    ASSERT_TRUE(title.Shown()) << "filled once the download finished";
    EXPECT_EQ(ScreenWorld::TextOf(*title.root, "Main/CrossPromo/Content/Title"), "Flappy Feathers");
    EXPECT_EQ(ScreenWorld::TextOf(*title.root, "Main/CrossPromo/Content/Tagline"), c.tagline);
    // Settle ran several frames, yet filling the panel counts as a single display.
    EXPECT_EQ(title.feature->AvailablePromos[0]->ShownCount(), 1);
    ASSERT_TRUE(title.feature->VideoPlayer() && title.feature->VideoPlayer()->Player());
    EXPECT_TRUE(title.feature->VideoPlayer()->Player()->IsPlaying()) << "the preview loops while the panel shows";
    EXPECT_TRUE(ScreenWorld::Shown(*title.root, "Main/CrossPromo/Content/Preview/Picture")) << "the downloaded picture";

    const auto file = std::filesystem::temp_directory_path() / ("yolkrise_crosspromo_" + name + ".png");
    ASSERT_TRUE(title.screens.SaveScreenshot(file));
    ASSERT_TRUE(yolkrise::testing::PngImage::Load(file));

    title.screens.Tap(*ScreenWorld::Find(*title.root, "Main/CrossPromo/Content"));
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    // The expected link goes through DesktopForm as well, so the check holds whatever form the
    // desktop gives a market address. Inside the referrer, %3D and %26 stand for "=" and "&",
    // which keeps utm_source and utm_medium within that one parameter.
    EXPECT_EQ(engine::UrlOpener::Opened()[0],
              engine::UrlOpener::DesktopForm("market://details?id=com.other.flappy&referrer=utm_source%3Dcom.vantrel.yolkrise"
                                             "%26utm_medium%3Dcross_promo"));
    // Switching the panel off must release everything: the content hides, the shared video player
    // stops and the panel forgets its promotion.
    ScreenWorld::Find(*title.root, "Main/CrossPromo")->SetActive(false);
    EXPECT_FALSE(title.Shown());
    EXPECT_FALSE(title.feature->VideoPlayer()->Player()->IsPlaying());
    EXPECT_FALSE(title.Panel().Displayed());
  }
}

// The desktop decodes no video: the preview is the promotion's still picture, which comes as
// a JPEG, drawn where the looping video would play.
TEST(CrossPromoPanel, ThePreviewDrawsThePromotionsJpegStill) {
  const yolkrise::testing::Rgba magenta{230, 40, 160, 255};
  CrossPromoTitle title(1280, 720, false, "market://details?id=com.other.flappy");
  // Replaced before Init, so the first and only fetch already receives the JPEG.
  title.backend.SetAsset("flappy.jpg", 200, yolkrise::testing::SolidJpegBytes(64, 32, magenta));
  title.feature->Init(*title.host);
  title.Settle();
  ASSERT_TRUE(title.Shown());
  EXPECT_TRUE(ScreenWorld::Shown(*title.root, "Main/CrossPromo/Content/Preview/Picture"));
  // A still that failed to decode could be reported in the log while the panel still showed, so
  // the log is checked as well.
  EXPECT_EQ(title.screens.log.CountAtLeast(engine::LogLevel::Error), 0);
  const auto file = std::filesystem::temp_directory_path() / "yolkrise_crosspromo_jpeg_still.png";
  ASSERT_TRUE(title.screens.SaveScreenshot(file));
  const auto shot = yolkrise::testing::PngImage::Load(file);
  ASSERT_TRUE(shot);
  // JPEG is lossy and shifts colours slightly, hence the tolerance of 24. The 2000 pixels are just
  // under the source's own 64 x 32 = 2048.
  EXPECT_GT(shot->CountNear(magenta, 24), 2000) << "the still fills the preview";
}

TEST(CrossPromoPanel, AStoreLinkThatIsNotOneThatOpensIsRefusedAndABrokenPictureLeavesThePreviewBox) {
  engine::UrlOpener::Reset();
  // The link's form does not keep the promotion off the panel; the refusal comes at the press.
  CrossPromoTitle title(1280, 720, false, "javascript:alert(1)");
  // The download itself succeeds with status 200, so the promotion still becomes ready. Only
  // reading the picture fails.
  title.backend.SetAsset("flappy.jpg", 200, "not a picture at all");
  title.feature->Init(*title.host);
  title.Settle();
  ASSERT_TRUE(title.Shown());
  EXPECT_FALSE(ScreenWorld::Shown(*title.root, "Main/CrossPromo/Content/Preview/Picture"))
      << "a picture that does not read leaves the preview's own box";
  // Calls the button's handler directly, so the result does not depend on where a tap lands.
  title.Panel().OnPlayButtonClicked();
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  // Exactly one line: the refusal is reported and not passed over in silence.
  EXPECT_EQ(title.screens.log.Count("is not one that opens; refused"), 1);
}

// Hands every call on to the real service and keeps what the panel asked to log.
struct CrossPromoLogProbe final : vantrel::cross_promo::ICrossPromoSource {
  // In the initialiser the inner name is the parameter and the outer one the member. The real
  // service is held by reference and must outlive the probe.
  explicit CrossPromoLogProbe(ICrossPromoSource& real) : real(real) {}
  std::optional<vantrel::cross_promo::CrossPromoShown> TryShowPromo(vantrel::cross_promo::CrossPromoType type) override {
    auto promo = real.TryShowPromo(type);
    // Only answers that hold a promotion are counted; an empty one is passed on uncounted.
    if (promo) ++promotionsGiven;
    return promo;
  }
  bool IsPromoReady(vantrel::cross_promo::CrossPromoType type) override { return real.IsPromoReady(type); }
  bool CountShownAndAskToLog() override { return real.CountShownAndAskToLog(); }
  void StopVideo() override { real.StopVideo(); }
  void LogPromo(vantrel::cross_promo::CrossPromoType type, std::string_view state,
                const vantrel::cross_promo::CrossPromoShown& promo, bool toVrLogs) override {
    // One entry reads "TitleScreen show com.other.flappy <source> +". The last sign is "+" when
    // the entry is also meant for the maker's log and "-" when it is not.
    logs.push_back(std::string(vantrel::cross_promo::CrossPromoTypeName(type)) + " " + std::string(state) + " " +
                   promo.AppName + " " + promo.AdSource + (toVrLogs ? " +" : " -"));
    real.LogPromo(type, state, promo, toVrLogs);
  }
  ICrossPromoSource& real;
  std::vector<std::string> logs;
  int promotionsGiven = 0;
};

TEST(CrossPromoPanel, EveryThirdDisplayTellsTheMakersLogAndAPressIsLoggedBeforeTheStoreOpens) {
  CrossPromoTitle title(1280, 720, false, "market://details?id=com.other.flappy");
  // With an interval of 3, the third and the sixth display are the ones marked "+".
  title.screens.config->GameConfig.CrossPromoLoggingInterval = 3;
  CrossPromoLogProbe probe(vantrel::cross_promo::CrossPromoService::Instance());
  // Registered before Init, so the very first display already passes through the probe.
  vantrel::cross_promo::CrossPromoSource::Register(&probe);
  engine::GameObject& panel = *ScreenWorld::Find(*title.root, "Main/CrossPromo");
  title.Panel().OnPlayButtonClicked();
  EXPECT_TRUE(engine::UrlOpener::Opened().empty()) << "nothing on display: a press does nothing";
  title.feature->Init(*title.host);
  title.Settle();
  // Each switch off and on makes one more display. With the one from the finished download that
  // makes six.
  for (int i = 0; i < 5; ++i) {
    panel.SetActive(false);
    panel.SetActive(true);
  }
  title.Panel().OnPlayButtonClicked();
  // The source logged for a promotion is its video's address.
  const std::string source = " " + title.backend.AssetUrl("flappy.mp4");
  const std::string shown = "TitleScreen show com.other.flappy" + source;
  // Six displays in order, with "+" at the third and sixth, then the press as the last entry with
  // its own "+".
  EXPECT_EQ(probe.logs, (std::vector<std::string>{shown + " -", shown + " -", shown + " +", shown + " -", shown + " -",
                                                  shown + " +", "TitleScreen clicked com.other.flappy" + source + " +"}));
  EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u);
  // The source holds a plain pointer to the probe, which is a local variable, so it is taken back
  // before the test ends.
  vantrel::cross_promo::CrossPromoSource::Unregister(&probe);
}

TEST(CrossPromoPanel, AnAndroidTooOldForThePreviewNeverShowsItYetEachRefreshCountsAsShown) {
  engine::DeviceProfile old;
  // One level below the minimum, the nearest value that must still be turned away.
  old.sdkInt = CrossPromoPanelController::kMinimumAndroidApiLevel - 1;
  // The override is global and set before the title is built, so the panel never sees a newer
  // device. The last line of the test takes it away again for the tests that follow.
  engine::DeviceProfile::SetOverride(old);
  CrossPromoTitle title(1280, 720, false, "market://details?id=com.other.flappy");
  CrossPromoLogProbe probe(vantrel::cross_promo::CrossPromoService::Instance());
  vantrel::cross_promo::CrossPromoSource::Register(&probe);
  title.feature->Init(*title.host);
  title.Settle();
  EXPECT_FALSE(title.Shown());
  // How many refreshes the downloads cause is not fixed, so the count is taken as a baseline and
  // the next check looks only at the difference.
  const int afterDownloads = probe.promotionsGiven;
  EXPECT_GE(afterDownloads, 1) << "a refresh on a finished download took one";
  engine::GameObject& panel = *ScreenWorld::Find(*title.root, "Main/CrossPromo");
  panel.SetActive(false);
  // Enabling asks the service for a promotion before the device's level keeps it off the screen,
  // so one is used up although nothing appears.
  panel.SetActive(true);
  EXPECT_FALSE(title.Shown());
  EXPECT_EQ(probe.promotionsGiven, afterDownloads + 1) << "the enabling took one more, shown or not";
  EXPECT_TRUE(probe.logs.empty()) << "nothing displayed, nothing logged";
  vantrel::cross_promo::CrossPromoSource::Unregister(&probe);
  engine::DeviceProfile::SetOverride(std::nullopt);
}

const CrossPromoPlacementCase kCrossPromoOnTheWinScreen{"Prefabs/Screens/LevelEnd", "CrossPromo", 1, "enableWinScreen=true"};
// The panel is the more-games button itself, so ContentName answers "Promo" here, and the action's
// text is looked up at "Panel/MoreButton/Promo/Action".
const CrossPromoPlacementCase kCrossPromoInTheSettings{"Prefabs/Popups/Settings", "Panel/MoreButton", 2, ""};

TEST(CrossPromoPanel, TheWinScreenAndTheSettingsShowAReadyPromotionInsideTheirBoxesAndOpenItsStorePage) {
  struct ScreenCase {
    // A pointer to one of the file's constants, which outlive the list of cases.
    const CrossPromoPlacementCase* placement;
    const char* name;
    int width, height;
    bool portuguese;
    const char* action;
  };
  const std::vector<ScreenCase> cases = {
      {&kCrossPromoOnTheWinScreen, "win", 1280, 720, false, "Get it free"},
      {&kCrossPromoOnTheWinScreen, "win", 800, 600, false, "Get it free"},
      {&kCrossPromoOnTheWinScreen, "win", 1280, 720, true, "Baixar grátis"},
      {&kCrossPromoOnTheWinScreen, "win", 800, 600, true, "Baixar grátis"},
      {&kCrossPromoInTheSettings, "settings", 1280, 720, false, "Get it free"},
      {&kCrossPromoInTheSettings, "settings", 800, 600, false, "Get it free"},
      {&kCrossPromoInTheSettings, "settings", 1280, 720, true, "Baixar grátis"},
      {&kCrossPromoInTheSettings, "settings", 800, 600, true, "Baixar grátis"}};
  for (const auto& c : cases) {
    const std::string name = std::string(c.name) + "_" + (c.portuguese ? "pt" : "en") + "_" + std::to_string(c.width) +
                             "x" + std::to_string(c.height);
    SCOPED_TRACE(name);
    // Opened pages are kept across cases, and each case below expects exactly one.
    engine::UrlOpener::Reset();
    CrossPromoTitle screen(c.width, c.height, c.portuguese, "market://details?id=com.other.flappy", *c.placement);
    EXPECT_FALSE(screen.Shown()) << "nothing is ready yet";
    screen.feature->Init(*screen.host);
    screen.Settle();
    // Exactly one request: the panel's refreshes must not fetch the same picture again.
    EXPECT_EQ(screen.backend.AssetRequestCount("flappy.jpg"), 1u) << "the placement's picture is fetched";
    ASSERT_TRUE(screen.Shown()) << "filled once its picture is on disk";
    EXPECT_EQ(ScreenWorld::TextOf(*screen.root, screen.ContentPath("Title")), "Flappy Feathers");
    EXPECT_EQ(ScreenWorld::TextOf(*screen.root, screen.ActionPath()), c.action);
    // Collected from the whole screen, so a promotion that pushes a neighbouring text out of its
    // box fails here too.
    const auto drawn = yolkrise::testing::DrawnTexts::Collect(screen.root);
    EXPECT_TRUE(drawn.spilling.empty()) << drawn.spilling.front();
    const auto file = std::filesystem::temp_directory_path() / ("yolkrise_crosspromo_" + name + ".png");
    ASSERT_TRUE(screen.screens.SaveScreenshot(file));

    // In the settings this content lies over the more-games button, so the tap must reach the
    // promotion and not the button beneath.
    screen.screens.Tap(*ScreenWorld::Find(*screen.root, screen.panelPath + "/" + screen.ContentName()));
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u) << "the promotion's page, not the more-games link";
    EXPECT_EQ(engine::UrlOpener::Opened()[0],
              engine::UrlOpener::DesktopForm("market://details?id=com.other.flappy&referrer=utm_source%3Dcom.vantrel.yolkrise"
                                             "%26utm_medium%3Dcross_promo"));
  }
}

TEST(CrossPromoPanel, AWinScreenTheBackendSwitchesOffFetchesNothingAndStaysHidden) {
  CrossPromoTitle screen(1280, 720, false, "market://details?id=com.other.flappy",
                         {"Prefabs/Screens/LevelEnd", "CrossPromo", 1, "enableTitleScreen=true"});
  screen.feature->Init(*screen.host);
  screen.Settle();
  // No request at all: the switch has to act before the downloads, not just when the panel asks
  // for a promotion.
  EXPECT_EQ(screen.backend.AssetRequestCount("flappy.jpg"), 0u);
  EXPECT_FALSE(screen.Shown());
}

TEST(CrossPromoPanel, AGameThePlayerHasKeepsItsStorePageOrIsHiddenWhenTheBackendSaysSo) {
  engine::DeviceProfile phone;
  phone.installedApps = {"com.other.flappy"};
  // Stays in force for both blocks below and is cleared at the end, since later tests share it.
  engine::DeviceProfile::SetOverride(phone);
  {
    engine::UrlOpener::Reset();
    // The block ends this screen before the next is built. Its destructor clears the global
    // context and the dispatcher, and would otherwise take them from the second screen.
    CrossPromoTitle screen(1280, 720, false, "market://details?id=com.other.flappy", kCrossPromoOnTheWinScreen);
    screen.feature->Init(*screen.host);
    screen.Settle();
    ASSERT_TRUE(screen.Shown());
    // The panel opens the store page; nothing in the game starts another game itself.
    screen.screens.Tap(*ScreenWorld::Find(*screen.root, "CrossPromo/Content"));
    EXPECT_TRUE(engine::InstalledApps::Launched().empty());
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u);
  }
  {
    CrossPromoTitle screen(1280, 720, false, "market://details?id=com.other.flappy",
                           {"Prefabs/Screens/LevelEnd", "CrossPromo", 1, "enableWinScreen=true;hideAlreadyInstalled=true"});
    screen.feature->Init(*screen.host);
    screen.Settle();
    // The game is missing from the feature's list itself, so the panel has nothing to ask for.
    EXPECT_TRUE(screen.feature->AvailablePromos.empty()) << "the backend hides games the player has";
    EXPECT_FALSE(screen.Shown());
  }
  engine::DeviceProfile::SetOverride(std::nullopt);
}

// In place of an interstitial advert: the popup opens only when an interstitial promotion is
// ready, shows it inside its boxes, opens its store page, and its close control closes it.
TEST(CrossPromoPanel, TheInterstitialPromotionOpensOnlyWhenReadyAndClosesByItsControl) {
  struct InterstitialCase {
    int width, height;
    bool portuguese;
    const char* action;
  };
  const std::vector<InterstitialCase> cases = {{1280, 720, false, "Get it free"},
                                               {800, 600, false, "Get it free"},
                                               {1280, 720, true, "Baixar grátis"},
                                               {800, 600, true, "Baixar grátis"}};
  using vantrel::cross_promo::CrossPromoInterstitialPopupController;
  for (const auto& c : cases) {
    const std::string name = std::string(c.portuguese ? "pt" : "en") + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(name);
    engine::UrlOpener::Reset();
    // The title serves only as a stage here. The game has type 3, which the popup asks for and the
    // title's panel does not.
    CrossPromoTitle screen(c.width, c.height, c.portuguese, "market://details?id=com.other.flappy",
                           {"Prefabs/Screens/Title", "Main/CrossPromo", 3, "enableInterstitial=true"});
    // The local switch goes with the backend's enableInterstitial, and both are on.
    screen.screens.config->EnableFeatures.CrossPromoInterstitial = true;
    // The popup needs a manager in the world to open it, and one frame lets that manager start
    // before the first TryShow.
    screen.screens.world.CreateGameObject("Popups").AddComponent<yolkrise::PopupManagerComponent>();
    screen.screens.Step(1);
    EXPECT_FALSE(CrossPromoInterstitialPopupController::TryShow()) << "nothing is ready yet";
    screen.feature->Init(*screen.host);
    screen.Settle();
    // Cleared so that the count below covers only the popup's own opening and not the downloads
    // before it.
    screen.screens.log.Clear();
    ASSERT_TRUE(CrossPromoInterstitialPopupController::TryShow());
    // Gives the popup 40 frames to open before its content is examined.
    screen.screens.Step(40);
    EXPECT_EQ(screen.screens.log.CountAtLeast(engine::LogLevel::Warning), 0) << "the popup builds cleanly";
    // TryShow tells only whether a popup opens, so the popup itself is looked up in the world.
    auto* popup = screen.screens.world.FindObjectOfType<CrossPromoInterstitialPopupController>();
    ASSERT_NE(popup, nullptr);
    // The popup has a tree of its own, so the paths below start at its root and not at the
    // title's.
    const engine::GameObject& root = popup->GetGameObject();
    ASSERT_TRUE(ScreenWorld::Shown(root, "Panel/Content"));
    EXPECT_EQ(ScreenWorld::TextOf(root, "Panel/Content/Title"), "Flappy Feathers");
    EXPECT_EQ(ScreenWorld::TextOf(root, "Panel/Content/Action/Label"), c.action);
    EXPECT_TRUE(ScreenWorld::Shown(root, "Panel/Content/Preview/Picture"));
    const auto drawn = yolkrise::testing::DrawnTexts::Collect(&root);
    // The title, the action and at least one more text must be drawn. This also keeps the spilling
    // check from passing on an empty popup.
    EXPECT_GE(drawn.shown.size(), 3u);
    EXPECT_TRUE(drawn.spilling.empty()) << drawn.spilling.front();
    ASSERT_TRUE(screen.screens.SaveScreenshot(std::filesystem::temp_directory_path() /
                                              ("yolkrise_crosspromo_interstitial_" + name + ".png")));
    screen.screens.Tap(*ScreenWorld::Find(root, "Panel/Content"));
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u);
    // The close control is still found after the store page opened, so pressing the promotion does
    // not close the popup.
    screen.screens.Tap(*ScreenWorld::Find(root, "Panel/CloseButton"));
    // The closing gets 60 frames. Once they have run the popup is gone, and root, which refers
    // into it, must not be used again.
    screen.screens.Step(60);
    EXPECT_EQ(screen.screens.world.FindObjectOfType<CrossPromoInterstitialPopupController>(), nullptr);
  }
}

}  // namespace

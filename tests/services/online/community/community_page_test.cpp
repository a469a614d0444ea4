// The community page popup opened from the title of the running game, with the desktop's web
// view stand-in: what it loads, how long videos are watched, how it closes; drawn headless in
// both languages at two window sizes (kept in the temporary folder to be looked at).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/device/back_button_handlers.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/sound_service.hpp"
#include "engine/input/input_system.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/paths.hpp"
#include "engine/ui/web_view.hpp"
#include "services/online/community/community_popup_controller.hpp"
#include "tests/support/drawn_texts.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::CommunityPopupController;

// Counts the music's pauses and resumes, handing everything else to the game's own manager.
struct CommunityMusicProbe final : yolkrise::ISoundManager {
  // The wrapped manager is borrowed, not owned, and may be null: then sounds are ignored and
  // ContainsKey answers false.
  explicit CommunityMusicProbe(yolkrise::ISoundManager* inner) : inner(inner) {}
  yolkrise::ISoundManager* inner;
  int pauses = 0, resumes = 0;
  bool ContainsKey(std::string_view key) const override { return inner && inner->ContainsKey(key); }
  void PlaySFX(std::string_view key, float volume) override {
    if (inner) inner->PlaySFX(key, volume);
  }
  void PlaySFX(const engine::AudioClipPtr& clip, float volume) override {
    if (inner) inner->PlaySFX(clip, volume);
  }
  void ResetBGMToMainBGM(float volume) override {
    if (inner) inner->ResetBGMToMainBGM(volume);
  }
  // Pauses and resumes are counted but not passed on, so the wrapped manager never hears of them.
  void PauseBGM() override { ++pauses; }
  void UnpauseBGM() override { ++resumes; }
};

// The parameter is the window's width and height. TearDown registers the wrapped manager again
// before the probe is destroyed, so the sound service is not left pointing at a dead object while
// the game shuts down.
class CommunityPageGame : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // Answers the popup's reachability check, which Open points at this server.
    site.Routes().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    site.Start();
    const auto [width, height] = GetParam();
    game.DrawAt(width, height);
    // A failure here leaves SetUp early with no probe; TearDown allows for that and registers
    // null.
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    probe = std::make_unique<CommunityMusicProbe>(yolkrise::SoundService::Manager());
    yolkrise::SoundService::Register(probe.get());
  }
  void TearDown() override { yolkrise::SoundService::Register(probe ? probe->inner : nullptr); }

  // Long waits in quarter seconds: nothing here needs every frame drawn.
  void Wait(double seconds) {
    // Adding 0.5 rounds to the nearest whole step: 40 seconds is 160 steps of a quarter second.
    for (int i = 0; i < static_cast<int>(seconds * 4.0 + 0.5); ++i) game.World().Step(0.25);
  }
  // Opens the popup as a player would when the title's button is showing, and otherwise asks the
  // popup service for it by name. Returns null when there is no popup, so callers check before
  // using it.
  CommunityPopupController* Open() {
    engine::GameObject* title = game.World().FindGameObject("TitleUI");
    const engine::Transform* button = title ? title->GetTransform().Find("Main/Buttons/Community") : nullptr;
    if (button && button->GetGameObject().ActiveInHierarchy()) {
      engine::ScriptedInput& input = game.World().GetSystem<engine::InputSystem>()->Script();
      // The touch is held for one frame before it is released, so that the input system sees the
      // press and the release in different frames.
      input.BeginTouch(0, yolkrise::testing::UiTree::CentreOf(button->GetGameObject()));
      game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
      input.EndTouch(0);
    } else {
      yolkrise::PopupService::ShowPopupWithName(CommunityPopupController::kPopupName);
    }
    CommunityPopupController* popup = CommunityPopupController::Current();
    // The video site is this machine's test server: no test reaches the internet.
    if (popup) {
      // Set before the frames below are stepped, so that a check made during them goes to the
      // local server.
      EXPECT_TRUE(yolkrise::testing::SetField(*popup, "_ReachabilityUrl", site.Url("/")));
    }
    // This second counts towards the popup's open time, which the closing log line reports.
    game.StepSeconds(1.0);
    return popup;
  }

  engine::LogCapture log;
  yolkrise::testing::LocalHttpServer site;
  yolkrise::testing::HeadlessGame game;
  std::unique_ptr<CommunityMusicProbe> probe;
};

// Both languages run in one game, one after the other, so the log and the probe's counters carry
// over from the first pass to the second.
TEST_P(CommunityPageGame, VideosAreTimedOnTheGameClockAndTheBackButtonClosesItOnceLikeTheButton) {
  const auto [width, height] = GetParam();
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    CommunityPopupController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    engine::ui::WebView* view = popup->WebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Url(), "https://yolkrise.example/community");
    EXPECT_TRUE(view->Visible());
    EXPECT_GT(view->Left(), 0);
    EXPECT_GT(view->Bottom(), 0);
    // Scripts are registered in pairs, so the test asks for an even, non-zero number and not for
    // an exact count.
    EXPECT_EQ(engine::ui::WebView::Scripts().size() % 2, 0u) << "the user-agent and location scripts";
    EXPECT_FALSE(engine::ui::WebView::Scripts().empty());
    const std::string name = std::string("yolkrise_community_page_") + language + "_" + std::to_string(width) + "x" +
                             std::to_string(height) + ".png";
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / name));
    const yolkrise::testing::DrawnTexts texts = yolkrise::testing::DrawnTexts::Collect();
    // Lists texts that do not fit their boxes; the first one is printed when the check fails.
    EXPECT_TRUE(texts.spilling.empty()) << texts.spilling.front();
    EXPECT_NE(std::find(texts.shown.begin(), texts.shown.end(), "https://yolkrise.example/community"), texts.shown.end());

    // The log still holds the lines of the earlier language, so these checks compare against the
    // count taken before the messages are sent.
    const int before = log.Count("Community page: closed after");
    engine::ui::WebView::PostMessage("ua=Mozilla/5.0 (desktop)");
    const auto Frame = [&] { game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame); };
    const int firstBefore = log.Count("Community page: video \"first\" watched 40 s");
    const int secondBefore = log.Count("Community page: video \"second\" watched 10 s");
    // The page's messages reach the popup a frame after they are posted.
    engine::ui::WebView::PostMessage("https://www.youtube.com/watch?v=first&t=3");
    Frame();
    Wait(40.0);
    // Moving to another video ends the first one, which is logged with the 40 seconds just waited.
    // The channel address further down ends the second after 10 seconds in the same way.
    engine::ui::WebView::PostMessage("https://youtu.be/share?v=second");
    Frame();
    Wait(10.0);
    engine::ui::WebView::PostMessage("https://www.youtube.com/@yolkrise");  // a channel: no video
    game.StepSeconds(yolkrise::testing::HeadlessGame::kFrame);
    // Runs the handler registered last, and returns true because the open popup had one to run.
    EXPECT_TRUE(vantrel::device::BackButtonHandlers::CallLast());
    game.StepSeconds(1.0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->WebView(), nullptr);
    EXPECT_EQ(log.Count("Community page: video \"first\" watched 40 s"), firstBefore + 1);
    EXPECT_EQ(log.Count("Community page: video \"second\" watched 10 s"), secondBefore + 1);
    EXPECT_EQ(log.Count("Community page: closed after"), before + 1) << "closed once";
    // One second in Open, then 40 and 10, plus three single frames, gives 51 whole seconds. The
    // log is never cleared, so the line appears once after the English pass and twice after the
    // Portuguese one.
    EXPECT_EQ(log.Count("Community page: closed after 51 s"), language == std::string("en") ? 1 : 2);
    EXPECT_EQ(probe->pauses, probe->resumes);
  }
  // One pause for each of the two languages; the check inside the loop has already matched each
  // with a resume.
  EXPECT_EQ(probe->pauses, 2);
}

// Each size runs the whole test with a new fixture, and so a new game.
INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, CommunityPageGame, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

TEST(CommunityPageAddress, OnlyHttpsPagesAndShippedPagesInsideTheirFolderAreOpened) {
  yolkrise::testing::TempDir shipped;
  yolkrise::testing::TempDir data;
  // Both paths are global to the process, so they are put back at the end for the tests that
  // follow.
  engine::Paths::SetStreamingAssetsPath(shipped.Path());
  engine::Paths::SetPersistentDataPath(data.Path());
  std::filesystem::create_directories(shipped.Path() / "community pages");
  // The space in the folder name makes the test cover both decoding the given address and encoding
  // the resulting one.
  ASSERT_TRUE(engine::WriteFileAtomically(shipped.Path() / "community pages/home.html", "<html></html>"));
  ASSERT_TRUE(engine::WriteFileAtomically(shipped.Path() / "community pages/home.js", "let a;"));
  // Lies in the data folder but outside the pages folder, where the climbing addresses below try
  // to reach it.
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() / "outside.html", "planted"));

  // The address is decoded once: %3F becomes the question mark and %3D the equals sign.
  EXPECT_EQ(CommunityPopupController::PageAddress("https://example.com/page%3Fa%3D1"), "https://example.com/page?a=1");
  const auto shippedPage = CommunityPopupController::PageAddress("community%20pages/home.html");
  ASSERT_TRUE(shippedPage);
  // A shipped page is opened from a copy in the data folder, not from where it was shipped, and
  // its space is written as %20 in the file address.
  EXPECT_EQ(*shippedPage, "file://" + (data.Path() / "community%20pages/home.html").string());
  EXPECT_EQ(engine::ReadWholeFile(data.Path() / "community pages/home.js"), "let a;") << "the page's script comes along";
  // In order: climbing out of the folder, an absolute path, climbing out from inside the pages
  // folder, plain http, a script scheme, https without a host, a file that is not a page, and a
  // broken escape.
  for (const char* refused : {"../outside.html", "/etc/passwd.html", "community pages/../../outside.html", "http://example.com",
                              "javascript:alert(1)", "https://", "notes.txt", "%zz.html"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(CommunityPopupController::PageAddress(refused));
  }
  // The refused addresses must not have overwritten the file either.
  EXPECT_EQ(engine::ReadWholeFile(data.Path() / "outside.html"), "planted");
  engine::Paths::Reset();
}

// The id is the value of the "v" parameter on one of the video site's hosts. An empty value or
// another host names no video, and the answer is then an empty string.
TEST(CommunityPageAddress, OnlyTheVideoSitesAddressesNameAVideo) {
  EXPECT_EQ(CommunityPopupController::VideoIdOf("https://www.youtube.com/watch?v=abc&list=x"), "abc");
  // "v" is found although it is not the first parameter, and its value is decoded; the path "x" is
  // not taken for the id.
  EXPECT_EQ(CommunityPopupController::VideoIdOf("https://youtu.be/x?t=2&v=d%20e"), "d e");
  EXPECT_EQ(CommunityPopupController::VideoIdOf("https://www.youtube.com/channel/yolk"), "");
  EXPECT_EQ(CommunityPopupController::VideoIdOf("https://www.youtube.com/watch?v="), "");
  EXPECT_EQ(CommunityPopupController::VideoIdOf("https://example.com/watch?v=abc"), "");
}

}  // namespace

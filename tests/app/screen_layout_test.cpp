// The game's screens as a player meets them, drawn headless at two window sizes in both
// languages: every picture is kept in the "screens" folder beside the test run (its working
// folder, so runs of other checkouts do not overwrite it) to be looked at, and
// the layout is checked over them: each text inside its box, nothing under the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/threading/thread_pool.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/system_overlay.hpp"
#include "engine/ui/text.hpp"
#include "economy/store/player_skin_store_ui_controller.hpp"
#include "core/startup/game_context.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/parallax/parallax_background_component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/toggle.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_gain_animation_component.hpp"
#include "engine/render/text_renderer.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "services/online/leaderboard/leaderboard_screen_controller.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/stand_in_leaderboard.hpp"
#include "tests/support/store_items.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/name_change_popup_controller.hpp"

namespace {

using engine::Rect;
using yolkrise::GameFlowManager;
using yolkrise::GameState;
using yolkrise::GameStateUtility;

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const Rect& inner, const Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

class Game : public yolkrise::testing::HeadlessGame {
 public:
  Game(int width, int height, std::optional<std::filesystem::path> dataDir = std::nullopt)
      : HeadlessGame(false, std::move(dataDir)) {
    DrawAt(width, height);
  }

  /// The title with its adverts, then a level started from it and under way.
  bool PlayFromTheTitle() {
    if (!ReachTitleWithAdverts()) return false;
    GameFlowManager::HandleStartButtonPressed(true);
    StepSeconds(1.0);
    return GameStateUtility::State == GameState::InGame;
  }

  /// As a player drags the window to another size.
  bool Resize(int width, int height) {
    auto* backend = dynamic_cast<engine::HeadlessBackend*>(&World().GetSystem<engine::RenderSystem>()->Backend());
    if (!backend || !backend->Resize(width, height)) return false;
    StepSeconds(0.2);
    return engine::Screen::Width() == width && engine::Screen::Height() == height;
  }

  /// Saves the frame, then checks every text and control of the game's canvases on it.
  void Check(const std::string& screen) {
    SCOPED_TRACE(screen);
    const std::string name = "yolkrise_screen_" + screen + "_" + yolkrise::Localiser::CurrentLanguage() + "_" +
                             std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()) + ".png";
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Screenshot(folder / name));
    const float strip = static_cast<float>(engine::Screen::Height()) * engine::Screen::ReservedBottom();
    EXPECT_GT(strip, 0.0f) << "the banner shows";
    const Rect screenRect{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    const Rect banner{0.0f, 0.0f, screenRect.width, strip};
    int texts = 0;
    for (const engine::ui::Canvas* canvas : engine::ui::Canvas::RootCanvasesInDrawingOrder()) {
      // The platform's own overlays (the advert, the banner) are not the game's.
      if (canvas->SortingOrder() >= engine::ui::SystemOverlay::kSortingOrder) continue;
      // A canvas that keeps the banner's strip free itself spans the screen.
      if (!canvas->WorldCamera() && !canvas->CoversReservedStrip()) {
        // The canvas is laid out for the window as it is now: all of it above the banner.
        const engine::ui::UiFrame root = canvas->RootFrame();
        EXPECT_NEAR(root.rect.width * root.scale.x, screenRect.width, 1.0f) << PathOf(canvas->GetGameObject());
        EXPECT_NEAR(root.rect.height * root.scale.y, screenRect.height - std::round(strip), 1.0f) << PathOf(canvas->GetGameObject());
        EXPECT_NEAR(root.offset.y, std::round(strip), 1.0f) << PathOf(canvas->GetGameObject());
      }
      std::vector<engine::ui::UiElement> elements;
      canvas->CollectElements(elements);
      for (const engine::ui::UiElement& e : elements) {
        if (e.alpha <= 0.01f || e.graphic->GetColor().a <= 0.01f) continue;
        const auto* rect = e.graphic->GetRectTransform();
        if (!rect) continue;
        const Rect box = rect->ScreenRect();
        if (!Overlaps(box, screenRect) || (e.clip && !Overlaps(box, *e.clip))) continue;  // parked off screen
        const std::string path = PathOf(e.graphic->GetGameObject());
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(e.graphic)) {
          if (text->GetText().empty()) continue;
          ++texts;
          const Rect drawn = text->DrawnRect(m_fonts);
          EXPECT_TRUE(Inside(drawn, box, 2.0f)) << path << " \"" << text->GetText() << "\" spills out of its box";
          EXPECT_FALSE(Overlaps(drawn, banner)) << path << " is under the banner";
          EXPECT_TRUE(Inside(drawn, screenRect, 1.0f)) << path << " \"" << text->GetText() << "\" is cut by the screen's edge";
        } else if (e.graphic->RaycastTarget() && e.blocksRaycasts && box.width < screenRect.width) {
          EXPECT_FALSE(Overlaps(box, banner)) << path << " is a control under the banner";
          EXPECT_TRUE(Inside(box, screenRect, 1.0f)) << path << " is a control cut by the screen's edge";
        }
      }
    }
    EXPECT_GT(texts, 0);
  }

 private:
  static std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
      path = t->GetGameObject().Name() + "/" + path;
    return path;
  }

  engine::FontCache m_fonts;
};

// As the language popup switches it.
// Where the bird's picture is on the screen.
Rect BirdOnScreen() {
  const engine::Bounds bounds = GameFlowManager::Player()->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>()->GetBounds();
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec3 low = camera->WorldToScreenPoint(bounds.Min()), high = camera->WorldToScreenPoint(bounds.Max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void InLanguage(const char* code) {
  yolkrise::Localiser::AddCurrentlyAvailableLanguages();
  yolkrise::Localiser::SetCurrentLanguage(code);
  ASSERT_EQ(yolkrise::Localiser::CurrentLanguage(), code);
}

class ScreenLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenLayout, EveryScreenKeepsItsTextsInTheirBoxesAndTheBannerStripFree) {
  const auto [width, height] = GetParam();
  Game game(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    game.StepSeconds(0.5);
    game.Check("title");
    for (const char* popup : {"Settings", "SlotMachine", "DailyLoginBonus", "ForceUpdate", "LimitedRVSkin"}) {
      yolkrise::PopupService::ShowPopupWithName(popup);
      // Long enough for the limited skin's reveal to have ended.
      game.StepSeconds(std::string(popup) == "LimitedRVSkin" ? 2.0 : 1.0);
      game.Check(popup);
      yolkrise::PopupService::HidePopupWithName(popup, true);
      game.StepSeconds(0.5);
    }
  }
  // The store, on its grid and with another skin selected.
  yolkrise::GameModeLauncher::HandleSkinButtonPressed();
  game.StepSeconds(0.6);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    game.StepSeconds(0.3);
    game.Check("store");
  }
  const auto toggles = yolkrise::testing::StoreItemToggles(game.World());
  ASSERT_GT(toggles.size(), 3u);
  toggles[3]->SetIsOn(true);
  game.StepSeconds(0.6);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    game.StepSeconds(0.3);
    game.Check("store_selected");
  }
  auto* store = dynamic_cast<yolkrise::PlayerSkinStoreUIController*>(GameFlowManager::GameScene()->PlayerSkinUIController());
  ASSERT_NE(store, nullptr);
  const engine::Transform* close = store->GetGameObject().GetTransform().Find("Header/CloseButton");
  ASSERT_NE(close, nullptr);
  close->GetGameObject().GetComponent<engine::ui::Button>()->OnClick().Invoke();
  game.StepSeconds(0.6);

  InLanguage("en");
  GameFlowManager::HandleStartButtonPressed(true);
  game.StepSeconds(1.0);
  // The zone's banner shows above the bird, not over it.
  engine::GameObject* intro = game.World().FindGameObject("LevelIntro");
  ASSERT_NE(intro, nullptr);
  ASSERT_GT(intro->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FALSE(Overlaps(intro->GetComponent<engine::ui::RectTransform>()->ScreenRect(), BirdOnScreen()));
  game.Check("level_intro");
  game.StepSeconds(2.0);  // past the zone banner
  ASSERT_EQ(GameStateUtility::State, GameState::InGame);
  game.Check("hud");
  InLanguage("pt-br");
  game.StepSeconds(0.2);
  game.Check("hud");
  InLanguage("en");
  GameFlowManager::Player()->HandlePlayerDeath();
  game.StepSeconds(2.5);
  ASSERT_EQ(GameStateUtility::State, GameState::Death);
  game.Check("game_over");
  InLanguage("pt-br");
  game.StepSeconds(0.5);
  game.Check("game_over");
}

TEST_P(ScreenLayout, TheLevelEndAndTheReturningTitleKeepTheirTextsInTheirBoxesAndTheBannerStripFree) {
  const auto [width, height] = GetParam();
  Game game(width, height);
  ASSERT_TRUE(game.PlayFromTheTitle());
  GameFlowManager::HandlePlayerCrossedLevelEnd();
  game.StepSeconds(4.0);  // the landing, then the screen and its coins
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    game.StepSeconds(0.3);
    game.Check("level_end");
  }
  GameFlowManager::HandleNextLevelButtonPressed();
  // The title again, once the interstitial between the levels has played.
  auto showingAdvert = [] {
    return yolkrise::GameContext::FindFeature<vantrel::ads::VantadsFeature>()->SdkInitializer().Sdk().IsShowingAdvert();
  };
  ASSERT_TRUE(game.StepUntil(showingAdvert, 10.0));
  ASSERT_TRUE(game.StepUntil([&] { return GameStateUtility::State == GameState::Idle && !showingAdvert(); }, 20.0));
  game.StepSeconds(1.0);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    game.StepSeconds(0.3);
    game.Check("title_returning");
  }
}

// The leaderboard against the stand-in backend: the name popup of the first visit over the
// hidden list, the rows with the player's own pinned, the empty board and the failed fetch.
TEST_P(ScreenLayout, TheLeaderboardsRowsItsNamePopupAndItsErrorPanelKeepTheirTextsInTheirBoxes) {
  const auto [width, height] = GetParam();
  yolkrise::testing::StandInBackend backend;
  yolkrise::testing::StandInLeaderboard board(backend);
  backend.Start();
  yolkrise::testing::TempDir data;
  backend.WriteSettings(data.Path());
  Game game(width, height, data.Path());
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  using yolkrise::testing::StandInLeaderboard;
  auto* web = game.World().GetSystem<engine::WebRequestSystem>();
  const auto answered = [&](const char* path, std::size_t count) {
    for (int frame = 0; frame < 600 && backend.RequestCount(path) < count; ++frame) {
      if (web) web->WaitForTransfers();
      game.StepSeconds(1.0 / 60.0);
    }
    for (int frame = 0; web && web->PendingCount() > 0 && frame < 600; ++frame) {
      web->WaitForTransfers();
      game.StepSeconds(1.0 / 60.0);
    }
    for (int round = 0; round < 3; ++round) {  // the rows are read on the worker threads
      engine::ThreadPool::Shared().WaitIdle();
      game.StepSeconds(1.0 / 60.0);
    }
    game.StepSeconds(1.5);  // the skins fill in one row a frame
    return backend.RequestCount(path) >= count;
  };
  const auto checkInBothLanguages = [&](const char* screen) {
    for (const char* language : {"en", "pt-br"}) {
      SCOPED_TRACE(language);
      InLanguage(language);
      game.StepSeconds(0.3);
      game.Check(screen);
    }
  };
  ASSERT_TRUE(answered(StandInLeaderboard::kDailyPath, 1));  // the start-up's fetch, an empty board
  yolkrise::GameModeLauncher::HandleLeaderboardButtonTapped();
  game.StepSeconds(1.0);
  checkInBothLanguages("leaderboard_name");
  // The name kept: the name is announced and the board fetched, still empty.
  auto* namePopup = game.World().FindObjectOfType<yolkrise::NameChangePopupController>();
  ASSERT_NE(namePopup, nullptr);
  namePopup->OnCancelButtonPressed();
  ASSERT_TRUE(answered(StandInLeaderboard::kDailyPath, 2));
  checkInBothLanguages("leaderboard_empty");
  const auto tag = [](const char* skin, const std::string& udid) {
    return std::string(R"({"skinKey":")") + skin + R"(","udid":")" + udid + R"("})";
  };
  const std::pair<const char*, const char*> players[] = {
      {"Marigold Featherstone", "player.duck"}, {"Bo", "player.penguin"}, {"Ana", "player.owl"}, {"Pip", "player.duck"},
      {"Cluck Norris", "player.penguin"}, {"Rosa", "player.owl"}, {"Zed", "player.duck"}};
  std::int64_t score = 98765;
  for (const auto& [name, skin] : players) {
    board.Add(name, name, score, tag(skin, name));
    score = score * 3 / 4;
  }
  board.Add(vantrel::AppInfo::Udid(), "Hen", 21000, tag("player.chicken", vantrel::AppInfo::Udid()));
  auto* screen = game.World().FindObjectOfType<yolkrise::LeaderboardScreenController>();
  ASSERT_NE(screen, nullptr);
  backend.Script(StandInLeaderboard::kDailyPath, {200, "", true});  // held: the spinner turns meanwhile
  screen->OnRetryFetchButtonTap();
  // Released only once it has come: a release before would leave it held.
  for (int frame = 0; frame < 20000 && backend.RequestCount(StandInLeaderboard::kDailyPath) < 3; ++frame) {
    web->WaitForTransfers(1);
    game.StepSeconds(1.0 / 60.0);
  }
  ASSERT_EQ(backend.RequestCount(StandInLeaderboard::kDailyPath), 3u);
  checkInBothLanguages("leaderboard_loading");
  backend.Release();
  ASSERT_TRUE(answered(StandInLeaderboard::kDailyPath, 3));
  checkInBothLanguages("leaderboard_rows");
  backend.Script(StandInLeaderboard::kWeeklyPath, {500, "down"});
  // The week's tab, as a tap switches it on.
  screen->GetGameObject().GetTransform().Find("Header/Weekly")->GetGameObject().GetComponent<yolkrise::ToggleComponent>()->SetIsOn(true);
  ASSERT_TRUE(answered(StandInLeaderboard::kWeeklyPath, 1));
  checkInBothLanguages("leaderboard_failed");
}

// The lowest of what a set of renderers draws.
float BottomOf(const std::vector<engine::SpriteRenderer*>& renderers) {
  float bottom = 1e9f;
  for (const engine::SpriteRenderer* r : renderers) bottom = std::min(bottom, r->GetBounds().Min().y);
  return bottom;
}

// A bird that falls into a pit is followed down as far as the camera may go: there the ground
// still fills the view to its bottom edge, and the background behind the pit has no edge of
// its own with sky beneath it.
TEST_P(ScreenLayout, AFallIntoAPitShowsGroundAndBackgroundDownToTheBottomOfTheView) {
  const auto [width, height] = GetParam();
  Game game(width, height);
  ASSERT_TRUE(game.PlayFromTheTitle());
  auto* body = GameFlowManager::Player()->GetGameObject().GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  body->SetPosition({body->Position().x, -8.0f});  // under the ground, as over a pit
  ASSERT_TRUE(game.StepUntil([] { return GameStateUtility::State == GameState::Death; }, 5.0));
  game.StepSeconds(3.0);  // the camera has followed the fall down and the game over shows

  const engine::Camera* camera = yolkrise::RenderCameraComponent::MainCamera();
  const engine::Vec3 low = yolkrise::CameraBoundsHelper::CameraLowerBound(camera);
  const engine::Vec3 high = yolkrise::CameraBoundsHelper::CameraUpperBound(camera);
  EXPECT_LT(low.y, -9.0f) << "the camera went down with the bird";
  int grounds = 0;
  for (const yolkrise::TaggedObject* tagged : game.World().FindObjectsOfType<yolkrise::TaggedObject>()) {
    if (!tagged->HasTag(yolkrise::ObjectTag::TerrainStatic)) continue;
    const auto renderers = tagged->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>();
    if (renderers.empty() || BottomOf(renderers) >= 0.0f) continue;  // stands on the ground rather than being it
    const engine::Bounds top = renderers.front()->GetBounds();
    if (top.Max().x < low.x || top.Min().x > high.x) continue;  // not in the view
    ++grounds;
    EXPECT_LE(BottomOf(renderers), low.y + 0.01f) << tagged->GetGameObject().Name() << " ends above the view's bottom";
  }
  EXPECT_GT(grounds, 0);
  const engine::Camera* parallax = yolkrise::RenderCameraComponent::ParallaxCamera();
  ASSERT_NE(parallax, camera);
  const float backgroundBottom = yolkrise::CameraBoundsHelper::CameraLowerBound(parallax).y;
  const auto layers = game.World().FindObjectsOfType<yolkrise::ParallaxBackgroundComponent>();
  ASSERT_FALSE(layers.empty());
  for (const yolkrise::ParallaxBackgroundComponent* layer : layers)
    EXPECT_LE(BottomOf(layer->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>()), backgroundBottom + 0.01f)
        << layer->GetGameObject().Name() << " ends above the background's bottom";
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    game.StepSeconds(0.3);
    game.Check("pit_game_over");
  }
}

// Score popups over the bird in fever mode: each "+N" whole on the screen at both sizes,
// even one that starts across an edge of the view.
TEST_P(ScreenLayout, FeverScorePopupsShowWholeOnTheScreen) {
  const auto [width, height] = GetParam();
  Game game(width, height);
  ASSERT_TRUE(game.PlayFromTheTitle());
  game.StepSeconds(2.5);  // past the zone banner
  yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
  for (int i = 0; i < 4; ++i) {
    yolkrise::RunReports::PlayerScored.Raise();
    game.StepSeconds(0.1);
  }
  // As where the camera holds still and the bird runs on: each popup starts half past the
  // right edge of the view, or the left.
  const engine::Camera* eye = engine::Camera::Main();
  ASSERT_NE(eye, nullptr);
  bool toTheRight = true;
  for (auto* popup : game.World().FindObjectsOfType<yolkrise::ScoreGainAnimationComponent>()) {
    if (!popup->Animator() || !popup->Animator()->GetGameObject().ActiveInHierarchy()) continue;
    const float edge = eye->ViewportToWorldPoint({toTheRight ? 1.0f : 0.0f, 0.5f, 0.0f}).x;
    const engine::Vec3 at = popup->GetTransform().Position();
    popup->GetTransform().SetPosition({edge, at.y, at.z});
    toTheRight = !toTheRight;
  }
  game.StepSeconds(2.0 / 60.0);
  const std::filesystem::path folder = std::filesystem::current_path() / "screens";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(game.Screenshot(folder / ("yolkrise_screen_score_gain_" + std::to_string(width) + "x" + std::to_string(height) + ".png")));
  const Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  int shown = 0;
  for (const auto* popup : game.World().FindObjectsOfType<yolkrise::ScoreGainAnimationComponent>()) {
    if (!popup->Animator() || !popup->Animator()->GetGameObject().ActiveInHierarchy()) continue;
    ++shown;
    const engine::TextRenderer* text = popup->Text();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text().rfind('+', 0), 0u);
    const engine::Bounds bounds = text->GetBounds();
    const engine::Vec3 low = camera->WorldToScreenPoint(bounds.Min()), high = camera->WorldToScreenPoint(bounds.Max());
    const Rect drawn{low.x, low.y, high.x - low.x, high.y - low.y};
    EXPECT_GT(drawn.width, 0.0f);
    EXPECT_TRUE(Inside(drawn, screen, 1.0f)) << "\"" << text->Text() << "\" at " << drawn.x << ", " << drawn.y << " size "
                                             << drawn.width << " x " << drawn.height << " is cut by the screen's edge";
  }
  EXPECT_GT(shown, 0);
}

// Sessions whose window goes from the phone's size to a smaller, squarer one and back, the
// second one started again on the first one's data: every screen is laid out again each
// time, nothing kept from the size before or from the session before.
TEST(ScreenLayoutResized, EveryScreenFollowsTheWindowToAnotherSizeAndBackBeforeAndAfterARestart) {
  const yolkrise::testing::TempDir data;
  for (const char* session : {"first", "restarted"}) {
    SCOPED_TRACE(session);
    Game game(1280, 720, data.Path());
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{800, 600}, std::pair{1280, 720}}) {
      SCOPED_TRACE(width);
      ASSERT_TRUE(game.Resize(width, height));
      game.Check("resized_title");
      for (const char* popup : {"Settings", "SlotMachine"}) {
        yolkrise::PopupService::ShowPopupWithName(popup);
        game.StepSeconds(1.0);
        game.Check(std::string("resized_") + popup);
        yolkrise::PopupService::HidePopupWithName(popup, true);
        game.StepSeconds(0.5);
      }
    }
    // The store opened at one size and the window resized under it.
    yolkrise::GameModeLauncher::HandleSkinButtonPressed();
    game.StepSeconds(0.6);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}}) {
      SCOPED_TRACE(width);
      ASSERT_TRUE(game.Resize(width, height));
      game.Check("resized_store");
    }
    auto* store = dynamic_cast<yolkrise::PlayerSkinStoreUIController*>(GameFlowManager::GameScene()->PlayerSkinUIController());
    ASSERT_NE(store, nullptr);
    store->GetGameObject().GetTransform().Find("Header/CloseButton")->GetGameObject().GetComponent<engine::ui::Button>()->OnClick().Invoke();
    game.StepSeconds(0.6);
    // A run under way follows the window too.
    GameFlowManager::HandleStartButtonPressed(true);
    game.StepSeconds(3.0);
    ASSERT_EQ(GameStateUtility::State, GameState::InGame);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}}) {
      SCOPED_TRACE(width);
      ASSERT_TRUE(game.Resize(width, height));
      game.Check("resized_hud");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace

// The level visualiser's scene as --level-visualizer opens it, headless: pieces typed by name
// are built in order, wrong input leaves the level alone, the camera pans and zooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "app/launch_options.hpp"
#include "debug/tools/visualizer/level_visualizer.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::devtools::CameraMouseController;
using yolkrise::devtools::LevelVisualizerManager;

// Opens the game on the visualiser's scene with its data in a temporary folder. The tests then
// fill the manager's text field and call its buttons, or script the mouse for the camera, and step
// the world so the change takes effect. The manager, the camera controller and the pieces are
// looked up in the world each time, which still owns them.
class LevelVisualizerTest : public ::testing::Test {
 protected:
  LevelVisualizerTest() {
    options.headless = true;
    options.levelVisualizer = true;
    options.dataDir = data.Path();
    options.screenshot = data.Path() / "visualiser.png";
    options.seed = 1;
    session = std::make_unique<yolkrise::app::GameSession>(options, false);
    // Waits for the scene, up to 600 frames or ten seconds of game time. The manager can still be
    // missing after that, so the tests check the pointer before using it.
    for (int i = 0; i < 600 && !Manager(); ++i) Step(1);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) session->World().Step(1.0 / 60.0);
  }
  LevelVisualizerManager* Manager() { return session->World().FindObjectOfType<LevelVisualizerManager>(); }
  CameraMouseController* CameraController() { return session->World().FindObjectOfType<CameraMouseController>(); }
  // Reads the pieces from the world itself, not from the manager, so it shows what was really
  // placed.
  std::vector<std::string> ShownPieces() {
    std::vector<std::string> ids;
    for (auto* piece : session->World().FindObjectsOfType<yolkrise::LevelPieceBaseScript>())
      if (piece->GetTransform().Position().x > -100.0f) ids.push_back(piece->PoolingID);  // parked ones wait far away
    return ids;
  }

  // Declared before the session, so the folder outlives it and is still there while the session
  // shuts down.
  yolkrise::testing::TempDir data;
  yolkrise::app::LaunchOptions options;
  std::unique_ptr<yolkrise::app::GameSession> session;
};

// Builds a valid two-piece level first, so that each wrong input afterwards has something it could
// damage. Both pieces must still be there after every refusal.
TEST_F(LevelVisualizerTest, NamedPiecesAreBuiltInOrderAndWrongInputKeepsTheLevel) {
  LevelVisualizerManager* manager = Manager();
  ASSERT_NE(manager, nullptr) << "the visualiser's scene opened";
  manager->LevelArrayInputField = "CP1:PC3";
  manager->OnGenerateLevelButtonTapped();
  Step(2);
  auto pieces = ShownPieces();
  ASSERT_EQ(pieces.size(), 2u);
  // The order in which the world finds its objects does not matter here, so the names are sorted
  // and the check is only about which pieces are shown.
  std::sort(pieces.begin(), pieces.end());
  EXPECT_EQ(pieces, (std::vector<std::string>{"CP1", "PC3"}));
  ASSERT_NE(session->Render(), nullptr);
  const std::filesystem::path picture = data.Path() / "level.png";
  ASSERT_TRUE(session->Render()->SaveScreenshot(picture));

  // One name by itself has no colon, so it is refused for the missing delimiter before its name
  // comes into question, although CP1 is a real piece.
  manager->LevelArrayInputField = "CP1";
  manager->OnGenerateLevelButtonTapped();
  EXPECT_EQ(manager->InfoMessage(), LevelVisualizerManager::kNoDelimiterMessage);
  EXPECT_GT(manager->InfoMessageColor().r, 0.9f);
  EXPECT_LT(manager->InfoMessageColor().g, 0.5f) << "red";
  EXPECT_EQ(ShownPieces().size(), 2u) << "the level stays";

  // All three contain the delimiter and so get as far as the name check: names no piece has, one
  // that looks like a path, and two empty ones.
  for (const char* names : {"NOPE:ALSO", "../LP1:x", ":"}) {
    manager->LevelArrayInputField = names;
    manager->OnGenerateLevelButtonTapped();
    EXPECT_EQ(manager->InfoMessage(), LevelVisualizerManager::kUndefinedNamesMessage) << names;
    EXPECT_EQ(ShownPieces().size(), 2u) << names;
  }

  manager->OnClearLevelButtonTapped();
  Step(2);
  EXPECT_TRUE(ShownPieces().empty());
}

TEST_F(LevelVisualizerTest, TheCameraZoomsWithinItsLimitsAndPansWhileTheRightButtonIsAway) {
  CameraMouseController* controller = CameraController();
  ASSERT_NE(controller, nullptr);
  engine::Camera* camera = controller->TargetCamera();
  ASSERT_NE(camera, nullptr);
  auto& script = session->World().GetSystem<engine::InputSystem>()->Script();
  // Forty scrolls are far more than the range needs. The size ending exactly on the limit shows
  // that it is clamped and does not run past it.
  for (int i = 0; i < 40; ++i) {
    script.Scroll(5.0f);
    Step(1);
  }
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), controller->MinZoomOut);
  for (int i = 0; i < 40; ++i) {
    script.Scroll(-5.0f);
    Step(1);
  }
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), controller->MaxZoomOut);

  const engine::Vec3 start = camera->GetTransform().Position();
  // The press at (640, 360) sets the origin of the pan, and the pointer then moves 128 to the
  // right of it. The camera keeps moving for as long as that distance is held, not only while the
  // mouse moves.
  script.PressMouse(1, {640, 360});
  Step(1);
  script.MoveMouse({640 + 128, 360});
  Step(3);
  const engine::Vec3 moved = camera->GetTransform().Position();
  EXPECT_GT(moved.x, start.x) << "towards the pointer";
  EXPECT_FLOAT_EQ(moved.z, start.z);
  Step(3);
  EXPECT_GT(camera->GetTransform().Position().x, moved.x) << "on while the pointer is away from the origin";
  script.ReleaseMouse(1, {640 + 128, 360});
  // One frame lets the release be handled. The position is taken after it, and from then on the
  // camera must not move at all.
  Step(1);
  const engine::Vec3 released = camera->GetTransform().Position();
  Step(3);
  EXPECT_EQ(camera->GetTransform().Position().x, released.x);

  // The reset acts at once, with no frame between the call and the checks. It undoes both the zoom
  // left at its upper limit and the pan.
  controller->OnResetCameraButtonTapped();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), CameraMouseController::kResetSize);
  EXPECT_EQ(camera->GetTransform().Position(), (engine::Vec3{0.0f, 10.0f, -10.0f}));
}

}  // namespace

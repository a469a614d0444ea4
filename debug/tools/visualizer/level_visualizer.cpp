/*
 * Builds a level from typed piece names and moves a camera over it. GENERATE turns the text into a
 * piece series, drops the unknown names and hands the rest to the generator, which clears the old
 * level before it loads the new one. Refusals and success leave a coloured message for the panel
 * to draw. The camera controller shares no state with this: on each Update it pans and then zooms
 * whatever TargetCamera returns.
 */
#include "debug/tools/visualizer/level_visualizer.hpp"

#include <algorithm>
#include <memory>

#include "engine/devgui/dev_gui.hpp"
#include "engine/input/input.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/level_pieces/level_piece_resource_object.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"

namespace yolkrise::devtools {

namespace {

constexpr engine::Color kErrorRed{1.0f, 0.25f, 0.25f, 1.0f};
constexpr engine::Color kDoneGreen{0.4f, 1.0f, 0.4f, 1.0f};
constexpr int kRightButton = 1;

// Only names of pieces the game ships are built: anything else (a path, an unknown name)
// is dropped here, with the piece resources' own plain-name check.
bool IsKnownPiece(const std::string& name) { return LevelPieceResourceObject::Load(name) != nullptr; }

}  // namespace

// A message stays up until the next one replaces it; clearing the level does not remove it.
void LevelVisualizerManager::ShowMessage(std::string text, engine::Color color) {
  m_infoMessage = std::move(text);
  m_infoColor = color;
}

void LevelVisualizerManager::OnGenerateLevelButtonTapped() {
  // A single name needs the delimiter too: "CP1" is refused here, while "CP1:" goes on.
  if (LevelArrayInputField.find(':') == std::string::npos) {
    ShowMessage(kNoDelimiterMessage, kErrorRed);
    return;
  }
  auto series = std::make_shared<LevelPieceSeries>();
  series->InitWithPieces(LevelArrayInputField);
  // Unknown names are dropped without a message as long as one known piece is left: CP1:XX:PC3
  // with XX unknown builds two pieces.
  std::erase_if(series->LevelPieceIDs, [](const std::string& id) { return !IsKnownPiece(id); });
  if (series->LevelPieceIDs.empty()) {
    ShowMessage(kUndefinedNamesMessage, kErrorRed);
    return;
  }
  LevelPieceSeriesGenerator* generator = m_generator.Get();
  if (!generator) return;
  // Set before the load, which takes no arguments and works from the generator's current series.
  generator->CurrentLevelPieceSeries = series;
  m_busy = true;
  generator->ClearLevel();
  generator->LoadLevelCompletely();
  m_busy = false;
  ShowMessage("Built " + std::to_string(series->LevelPieceIDs.size()) + " pieces.", kDoneGreen);
}

void LevelVisualizerManager::OnClearLevelButtonTapped() {
  m_busy = true;
  if (LevelPieceSeriesGenerator* generator = m_generator.Get()) generator->ClearLevel();
  m_busy = false;
}

void LevelVisualizerManager::DrawPanel() {
  namespace gui = engine::devgui;
  if (gui::BeginWindow("Level visualiser", {10.0f, 10.0f, 560.0f, 0.0f}, gui::WindowStyle::Panel)) {
    gui::Text("Level pieces, separated by ':' (for example CP1:PC3)");
    gui::InputText("##pieces", LevelArrayInputField, 360.0f);
    gui::SameLine();
    if (gui::Button("GENERATE")) OnGenerateLevelButtonTapped();
    gui::SameLine();
    if (gui::Button("CLEAR")) OnClearLevelButtonTapped();
    if (m_busy) gui::Text("Building...");
    if (!m_infoMessage.empty()) gui::ColoredText(m_infoMessage, m_infoColor);
    gui::Text("Right button: pan   Wheel: zoom");
  }
  // Called whatever BeginWindow returned, as ImGui requires.
  gui::EndWindow();
}

engine::Camera* CameraMouseController::TargetCamera() const {
  // An assigned camera wins over the main one. Both may be missing, so callers check for null.
  if (engine::Camera* camera = m_camera.Get()) return camera;
  return engine::Camera::Main();
}

void CameraMouseController::DrawPanel() {
  namespace gui = engine::devgui;
  const engine::Camera* camera = TargetCamera();
  if (gui::BeginWindow("Camera", {10.0f, 200.0f, 240.0f, 0.0f}, gui::WindowStyle::Panel)) {
    // Adding 0.5 before the cast rounds to the nearest whole number: 12.6 shows as 13.
    if (camera) gui::Text("Size " + std::to_string(static_cast<int>(camera->OrthographicSize() + 0.5f)));
    if (gui::Button("RESET CAMERA")) OnResetCameraButtonTapped();
  }
  gui::EndWindow();
}

void CameraMouseController::Update() {
  engine::Camera* camera = TargetCamera();
  if (!camera) return;
  Pan(*camera);
  Zoom(*camera);
}

void CameraMouseController::Pan(engine::Camera& camera) {
  if (engine::Input::GetMouseButtonDown(kRightButton)) {
    DragOrigin = engine::Input::MousePosition();
    return;
  }
  if (!engine::Input::GetMouseButton(kRightButton)) return;
  const engine::Vec2 offset = engine::Input::MousePosition() - DragOrigin;
  const engine::Rect pixels = camera.PixelRect();
  // Keeps the divisions below from dividing by zero when the view has no area.
  if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
  // The offset is a share of the view: 192 pixels on a 1920 wide view at sensitivity 1 moves the
  // camera 0.1 units, again on each frame the button is held.
  const engine::Vec3 move{offset.x / pixels.width * DragSensitivity, offset.y / pixels.height * DragSensitivity, 0.0f};
  camera.GetTransform().Translate(move);
}

void CameraMouseController::Zoom(engine::Camera& camera) const {
  const float size = camera.OrthographicSize() - engine::Input::MouseScrollDelta() * ZoomSensitivity;
  // Size 30 with one wheel step at sensitivity 2 becomes 28. The inner max keeps the upper limit
  // from falling below the lower one, which std::clamp does not allow. The clamp also runs without
  // scrolling, so a size outside the limits is pulled in on the next update.
  camera.SetOrthographicSize(std::clamp(size, MinZoomOut, std::max(MinZoomOut, MaxZoomOut)));
}

void CameraMouseController::OnResetCameraButtonTapped() {
  engine::Camera* camera = TargetCamera();
  if (!camera) return;
  camera->SetOrthographicSize(kResetSize);
  camera->GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
}

}  // namespace yolkrise::devtools

#pragma once

#include <string>

#include "debug/tools/dev_tool_panel.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"

namespace yolkrise::devtools {

/// The level visualiser's scene ("LevelVisualizerScene", opened by `--level-visualizer` in a
/// development build): the developer types level-piece names separated by ":", the game's
/// own generator builds that level, and the camera pans with the right mouse button and
/// zooms with the wheel.
class LevelVisualizerManager final : public DevToolPanel {
  ENGINE_COMPONENT("LevelVisualizerManager")
 public:
  static constexpr const char* kNoDelimiterMessage =
      "## - Could not generate level. String input should contain the character ':' as a delimeter.";
  static constexpr const char* kUndefinedNamesMessage = "## - Level Array Input contains undefined level piece names!";

  std::string LevelArrayInputField;
  const std::string& InfoMessage() const { return m_infoMessage; }
  engine::Color InfoMessageColor() const { return m_infoColor; }
  bool IsBusy() const { return m_busy; }
  void SetGenerator(LevelPieceSeriesGenerator* generator) { m_generator = generator; }

  void OnGenerateLevelButtonTapped();
  void OnClearLevelButtonTapped();

  template <class V>
  friend void Fields(V& v, LevelVisualizerManager& c) {
    v("_LevelGenerator", c.m_generator);
    v("LevelArrayInputField", c.LevelArrayInputField);
  }

 protected:
  void DrawPanel() override;

 private:
  void ShowMessage(std::string text, engine::Color color);

  engine::Ref<LevelPieceSeriesGenerator> m_generator;
  std::string m_infoMessage;
  engine::Color m_infoColor = engine::Color::White();
  bool m_busy = false;
};

/// Moves the visualiser's orthographic camera: while the right button is held the camera
/// moves by the pointer's offset from where the button went down (the origin is not moved,
/// so it keeps going while the pointer is away from it), and the wheel zooms within limits.
class CameraMouseController final : public DevToolPanel {
  ENGINE_COMPONENT("CameraMouseController")
 public:
  static constexpr float kResetSize = 30.0f;

  float DragSensitivity = 1.0f;
  float ZoomSensitivity = 2.0f;
  float MinZoomOut = 5.0f;
  float MaxZoomOut = 60.0f;
  engine::Vec2 DragOrigin{};

  void SetCamera(engine::Camera* camera) { m_camera = camera; }
  engine::Camera* TargetCamera() const;
  void OnResetCameraButtonTapped();

  template <class V>
  friend void Fields(V& v, CameraMouseController& c) {
    v("_Camera", c.m_camera);
    v("_DragSensitivity", c.DragSensitivity);
    v("_ZoomSensitivity", c.ZoomSensitivity);
    v("_MinZoomOut", c.MinZoomOut);
    v("_MaxZoomOut", c.MaxZoomOut);
  }

 protected:
  void Update() override;
  void DrawPanel() override;

 private:
  void Pan(engine::Camera& camera);
  void Zoom(engine::Camera& camera) const;

  engine::Ref<engine::Camera> m_camera;
};

}  // namespace yolkrise::devtools

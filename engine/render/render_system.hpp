#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "engine/loop/system.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {

class Renderer;

/// Draws every frame: each enabled camera in depth order shows the enabled renderers on its
/// culling layers that touch its view, in their draw order (`DrawOrder`: sorting groups,
/// sorting layer, order in layer and distance); then the screen-space renderers go over everything. Owns the backend it draws with.
///
/// Added to the world by the application (`world.AddSystem<RenderSystem>(backend)`).
class RenderSystem final : public System {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  RenderBackend& Backend() { return *m_backend; }
  SortingLayers& Layers() { return m_layers; }
  FontCache& Fonts() { return m_fonts; }
  /// What shows where no camera draws.
  void SetClearColor(Color color) { m_clearColor = color; }
  /// Drawn over everything, screenshots included, after the screen-space renderers (the
  /// developer tools' panels); empty for none.
  void SetOverlay(std::function<void(RenderBackend&)> overlay) { m_overlay = std::move(overlay); }

  /// Draws the current state of the world into the backend without presenting it.
  void DrawFrame();
  /// Draws the current state of the world and writes it as a PNG; the same in both backends.
  bool SaveScreenshot(const std::filesystem::path& path);
  /// Draws the current state of the world and gives it as RGB PNG bytes (the share picture);
  /// nothing when it cannot be read.
  std::optional<std::string> CapturePng();
  std::uint64_t FramesDrawn() const { return m_framesDrawn; }
  /// Whether the loop draws and presents each frame (the default). A headless run that wants
  /// only its last picture switches it off: `SaveScreenshot` still draws that one.
  void SetDrawsEachFrame(bool draws) { m_drawsEachFrame = draws; }

  /// Keeps `Screen` at the backend's size (the window may have been resized).
  void OnInput() override;
  /// Draws and presents the frame, unless drawing each frame is switched off.
  void OnRender() override;

 private:
  std::vector<const Renderer*> SortedRenderers();
  void UpdateScreenSize();

  std::unique_ptr<RenderBackend> m_backend;
  FontCache m_fonts;
  SortingLayers m_layers;
  Color m_clearColor = Color::Black();
  std::function<void(RenderBackend&)> m_overlay;
  std::uint64_t m_framesDrawn = 0;
  bool m_drawsEachFrame = true;
};

}  // namespace engine

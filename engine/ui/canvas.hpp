#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_turn.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;

enum class CanvasRenderMode {
  ScreenSpaceOverlay,  // over every camera, across the whole screen
  ScreenSpaceCamera,   // in one camera's pass, across its viewport, sorted with its renderers
};

/// One graphic of a canvas as it is drawn and hit: what its canvas groups and masks above
/// it make of it.
struct UiElement {
  const Graphic* graphic = nullptr;
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;
  std::optional<Rect> clip;  // screen pixels, upright: a mask clips the box it is laid out in
  UiTurn turn;               // the rotations of the element and the elements above it
};

/// The root of a tree of UI elements. Its rectangle is the screen (or its camera's viewport)
/// in reference units: the screen's size divided by the scale factor, which scales the
/// reference resolution to the screen, matching its width, its height or between the two
/// (logarithmically, 0 width to 1 height), or fitting it inside the screen. It draws its tree in hierarchy order (later
/// siblings over earlier ones) through the render system, sorted with other renderers by
/// its sorting layer and order. A canvas below another canvas is part of that one's tree.
/// While the screen reserves a bottom strip, a canvas lays out and scales in what is above it.
class Canvas final : public Renderer {
  ENGINE_COMPONENT("Canvas")
 public:
  CanvasRenderMode RenderMode() const { return m_renderMode; }
  void SetRenderMode(CanvasRenderMode mode) { m_renderMode = mode; }
  /// The camera of `ScreenSpaceCamera`; without one the canvas draws as an overlay.
  Camera* WorldCamera() const { return m_worldCamera.Get(); }
  void SetWorldCamera(Camera* camera) { m_worldCamera = Ref<Camera>(camera); }
  Vec2 ReferenceResolution() const { return m_referenceResolution; }
  void SetReferenceResolution(Vec2 size) { m_referenceResolution = size; }
  float MatchWidthOrHeight() const { return m_match; }
  void SetMatchWidthOrHeight(float match) { m_match = match; }
  /// Instead of matching, scales the reference resolution to fit inside the screen whole:
  /// for a layout that holds nothing but the reference rectangle's width and height.
  bool Expands() const { return m_expand; }
  void SetExpands(bool expand) { m_expand = expand; }
  /// Whether the canvas covers the screen's reserved bottom strip too (the system's own
  /// overlays); the game's canvases lay out above it.
  bool CoversReservedStrip() const { return m_coversReservedStrip; }
  void SetCoversReservedStrip(bool covers) { m_coversReservedStrip = covers; }

  /// No canvas above it.
  bool IsRootCanvas() const;
  float ScaleFactor() const;
  /// The canvas's rectangle in reference units and its mapping to screen pixels.
  UiFrame RootFrame() const;
  /// The whole screen at scale 1, for elements outside any canvas.
  static UiFrame ScreenFrame();

  /// The graphics of the tree in drawing order.
  void CollectElements(std::vector<UiElement>& out) const;
  /// Of the elements `CollectElements` gives, the last (the one drawn on top) that takes a
  /// press at `screen`: blocking raycasts, a raycast target, inside its clip and hit.
  std::optional<UiElement> TopmostHit(Vec2 screen) const;
  /// Enabled root canvases on active objects, from the one drawn first to the one drawn last.
  static std::vector<const Canvas*> RootCanvasesInDrawingOrder();
  /// The same into `out` (emptied first), which keeps its room between calls.
  static void RootCanvasesInDrawingOrder(std::vector<const Canvas*>& out);

  Bounds GetBounds() const override;
  bool InScreenSpace() const override;
  void Draw(const DrawContext& context) const override;

  template <class V>
  friend void Fields(V& v, Canvas& c) {
    RendererFields(v, c);
    v("RenderMode", c.m_renderModeIndex);
    v("WorldCamera", c.m_worldCamera);
    v("ReferenceResolution", c.m_referenceResolution);
    v("MatchWidthOrHeight", c.m_match);
    v("Expand", c.m_expand);
  }

 protected:
  void Awake() override;

 private:
  // The screen-pixel rectangle the canvas covers.
  Rect PixelArea() const;
  bool DrawsThroughCamera() const;

  CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int m_renderModeIndex = 0;  // scene data: 0 overlay, 1 camera
  Ref<Camera> m_worldCamera;
  Vec2 m_referenceResolution{1280.0f, 720.0f};
  float m_match = 0.5f;
  bool m_expand = false;
  bool m_coversReservedStrip = false;
};

}  // namespace engine::ui

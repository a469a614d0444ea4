/*
 * Lays out the banner's strip by moving the vertical edges of two rectangles. Each frame
 * UpdateLayout decides whether the strip must be closed, laid out or left alone; laying out takes
 * the height from BannerHeightFor and hands it to ApplyBannerHeight. m_lastScreenHeight records
 * the screen height of the last layout, with 0 meaning that none is in force. The content starts
 * transparent and becomes opaque once UpdateLayout has dealt with it.
 */
#include "services/monetisation/ads/banner_size_helper.hpp"

#include <cmath>
#include <limits>

#include "core/persistence/save_file_accessor.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace yolkrise {

namespace {

// The vertical edges of a rectangle relative to its anchors, as the layout places them.
float BottomOffset(const engine::ui::RectTransform& rect) {
  // With an anchored y of 50, a height of 100 and a pivot of 0.5, the bottom lies at 0 and the top
  // at 100.
  return rect.AnchoredPosition().y - rect.SizeDelta().y * rect.Pivot().y;
}

float TopOffset(const engine::ui::RectTransform& rect) {
  return rect.AnchoredPosition().y + rect.SizeDelta().y * (1.0f - rect.Pivot().y);
}

// Moves one vertical edge and keeps the other where it is.
void SetVerticalEdges(engine::ui::RectTransform& rect, float bottom, float top) {
  // Size and position must change together, as the pivot ties them. Edges 88 and 300 with a pivot
  // of 0.5 give a height of 212 and an anchored y of 194.
  const float height = top - bottom;
  rect.SetSizeDelta({rect.SizeDelta().x, height});
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom + height * rect.Pivot().y});
}

// The root canvas above an object, if any.
engine::ui::Canvas* RootCanvasOf(engine::GameObject& object) {
  engine::ui::Canvas* root = nullptr;
  // Walks to the top without stopping at the first canvas, so the outermost one wins.
  for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (auto* canvas = t->GetGameObject().GetComponent<engine::ui::Canvas>()) root = canvas;
  return root;
}

}  // namespace

float BannerSizeHelper::BannerHeightFor(float screenHeightPixels, float dpi, float canvasScale) {
  // The negated comparison also catches NaN, which would pass a plain "less or equal" test.
  if (!(dpi > 0.0f) || !std::isfinite(dpi)) dpi = kFallbackDpi;
  if (!(canvasScale > 0.0f) || !std::isfinite(canvasScale)) canvasScale = 1.0f;
  // 2400 pixels at 480 dpi are 800 points, a tall screen; 1280 pixels at 320 dpi are 640, a short
  // one. The density cancels out of the result below, so it matters just for this choice. On a
  // scale of 3 the two give 26 and 29 units.
  const float points = screenHeightPixels * 160.0f / dpi;
  const bool shortScreen = points <= 720.0f;
  const double factor = shortScreen ? 44.0 : 26.0;
  const double divisor = shortScreen ? 320.0 : 480.0;
  // Halves go to the even neighbour (the default rounding mode).
  return static_cast<float>(std::nearbyint((dpi * factor / 160.0) / canvasScale / (dpi / divisor)));
}

float BannerSizeHelper::CanvasScale() const {
  const engine::ui::RectTransform* canvasRect = CanvasRectTransform.Get();
  if (!canvasRect) return 1.0f;
  // A root canvas's scale is the one it lays its units out with.
  if (const auto* canvas = canvasRect->GetGameObject().GetComponent<engine::ui::Canvas>(); canvas && canvas->IsRootCanvas())
    return canvas->ScaleFactor();
  return canvasRect->GetGameObject().GetTransform().LocalScale().y;
}

float BannerSizeHelper::GetBannerHeight() const {
  return BannerHeightFor(static_cast<float>(engine::Screen::Height()), engine::Screen::Dpi(), CanvasScale());
}

void BannerSizeHelper::SetOpacity(float alpha) {
  if (engine::ui::CanvasGroup* group = _CanvasGroup.Get()) group->SetAlpha(alpha);
}

void BannerSizeHelper::ApplyBannerHeight(float height) {
  if (engine::ui::RectTransform* panel = PanelTransform.Get()) {
    if (InBannerObject)
      panel->SetSizeDelta({panel->SizeDelta().x, height});
    else
      SetVerticalEdges(*panel, height, TopOffset(*panel));
  }
  // The banner's own panel keeps its bottom edge and ends where the content begins.
  if (engine::ui::RectTransform* banner = BannerPanel.Get()) SetVerticalEdges(*banner, BottomOffset(*banner), height);
  SetOpacity(1.0f);
}

void BannerSizeHelper::ResetLayout() {
  const engine::ui::RectTransform* panel = PanelTransform.Get();
  if (!panel) return;
  // Tested first so that a closed strip is not laid out again on each frame after the purchase.
  const bool open = InBannerObject ? panel->SizeDelta().y > 0.0f : BottomOffset(*panel) != 0.0f;
  if (!open) return;
  ApplyBannerHeight(0.0f);
  // Zero makes UpdateLayout lay out afresh should the strip be needed again.
  m_lastScreenHeight = 0.0f;
}

void BannerSizeHelper::UpdateLayout() {
  if (SaveFileAccessor::DidPurchaseRemoveAds()) {
    ResetLayout();
    // ResetLayout may return before touching the opacity, and Start has made the content
    // transparent.
    SetOpacity(1.0f);
    return;
  }
  const float height = static_cast<float>(engine::Screen::Height());
  // A taller screen keeps the layout; a shorter one needs it again.
  if (m_lastScreenHeight > 0.0f && m_lastScreenHeight - height <= std::numeric_limits<float>::epsilon()) return;
  m_lastScreenHeight = height;
  ApplyBannerHeight(GetBannerHeight());
}

void BannerSizeHelper::Start() {
  // Hides the content until the first UpdateLayout, so that it is not seen at its unadjusted
  // place.
  SetOpacity(0.0f);
  if (engine::ui::Canvas* canvas = RootCanvasOf(GetGameObject())) canvas->SetCoversReservedStrip(true);
}

void BannerSizeHelper::Update() { UpdateLayout(); }

}  // namespace yolkrise

/*
 * Draws a sprite, or a white texture without one, over the object's rectangle. Awake turns the
 * scene's indices into enum values; DrawGraphic then sends tiled sprites to DrawTiled, one quad
 * per tile, and draws the other types with at most one quad after adjusting its source region and
 * screen rectangle. Screen y grows upwards while region rows run down from the top, so vertical
 * cuts treat the two differently.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_drawer.hpp"

namespace engine::ui {

namespace {
Rect WholeRegion(const std::shared_ptr<const Texture>& texture) {
  return {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}
}  // namespace

void Image::Awake() {
  // Clamped so that an out-of-range scene index still gives a named type.
  m_type = static_cast<ImageType>(std::clamp(m_typeIndex, 0, 2));
  m_fillMethod = m_fillMethodIndex == 1 ? FillMethod::Vertical : FillMethod::Horizontal;
  SetFillAmount(m_fillAmount);
}

void Image::SetFillAmount(float amount) { m_fillAmount = math::Clamp01(amount); }

void Image::DrawGraphic(const UiDrawer& drawer, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const UiFrame frame = rect->Frame();
  Rect screen = frame.ScreenRect();
  const Color colour = DrawColor(alpha);
  const Sprite& sprite = ActiveSprite();
  const std::shared_ptr<const Texture>& texture = sprite ? sprite.GetTexture() : UiDrawer::White();
  Rect region = sprite ? sprite.Region() : WholeRegion(texture);

  // Tiled without a sprite falls through and draws one stretched white quad.
  if (m_type == ImageType::Tiled && sprite) return DrawTiled(drawer, sprite, screen, frame.scale, colour);
  if (m_type == ImageType::Filled) {
    const float f = m_fillAmount;
    if (f <= 0.0f) return;
    if (m_fillMethod == FillMethod::Horizontal) {
      // Screen and region are cut by the same share, so the sprite is revealed, not squeezed: at
      // 0.25, a 200 pixel width keeps 50, starting 150 further right for origin 1.
      const float keep = screen.width * f, cut = region.width * f;
      if (m_fillOrigin == 1) {
        screen.x += screen.width - keep;
        region.x += region.width - cut;
      }
      screen.width = keep;
      region.width = cut;
    } else {
      const float keep = screen.height * f, cut = region.height * f;
      if (m_fillOrigin == 1)
        screen.y += screen.height - keep;  // the top part: the region's first rows
      else
        region.y += region.height - cut;  // the bottom part: the region's last rows
      screen.height = keep;
      region.height = cut;
    }
  } else if (m_preserveAspect && region.width > 0.0f && region.height > 0.0f) {
    const float aspect = region.width / region.height;
    // The rectangle is too wide for the sprite: a square one in 200 by 100 is drawn 100 wide,
    // moved 50 right to stay centred.
    if (screen.width / screen.height > aspect) {
      const float w = screen.height * aspect;
      screen.x += (screen.width - w) * 0.5f;
      screen.width = w;
    } else {
      const float h = screen.width / aspect;
      screen.y += (screen.height - h) * 0.5f;
      screen.height = h;
    }
  }
  drawer.Quad(texture, region, screen, colour);
}

void Image::DrawTiled(const UiDrawer& drawer, const Sprite& sprite, Rect screen, Vec2 scale, Color colour) const {
  const Rect region = sprite.Region();
  const float tileW = region.width * scale.x, tileH = region.height * scale.y;
  // Tiles under a pixel draw nothing; a zero size would also keep the loops from advancing.
  if (tileW < 1.0f || tileH < 1.0f) return;
  for (float y = 0.0f; y < screen.height; y += tileH) {
    const float h = std::min(tileH, screen.height - y);
    const float cutH = region.height * h / tileH;
    for (float x = 0.0f; x < screen.width; x += tileW) {
      const float w = std::min(tileW, screen.width - x);
      // A cut top row keeps the tile's lower part, the region's last rows: with 32 rows at scale 2
      // and 16 pixels left, the last 8.
      const Rect from{region.x, region.y + region.height - cutH, region.width * w / tileW, cutH};
      drawer.Quad(sprite.GetTexture(), from, Rect{screen.x + x, screen.y + y, w, h}, colour);
    }
  }
}

}  // namespace engine::ui

/*
 * Carries UI quads from screen pixels to the points its draw context takes. Corners are first
 * turned by the current turn, then either used as they are or mapped through the camera. Clip and
 * turn are state that applies to later draws, so a caller sets them before drawing and resets them
 * afterwards.
 */
#include "engine/ui/ui_drawer.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/shape_texture.hpp"
#include "engine/render/texture.hpp"

namespace engine::ui {

UiDrawer::UiDrawer(const DrawContext& context, const Camera* camera) : m_context(context), m_camera(camera) {}

FontCache& UiDrawer::Fonts() const { return m_context.Fonts(); }

const std::shared_ptr<const Texture>& UiDrawer::White() {
  // Made on first use and shared by all drawers.
  static const std::shared_ptr<const Texture> white = MakeShapeTexture(SpriteShape::Rect, 4, 4);
  return white;
}

Vec3 UiDrawer::ToDrawPoint(Vec2 screen) const {
  // Without a camera, screen pixels are already the draw coordinates.
  if (!m_camera) return {screen.x, screen.y, 0.0f};
  // On the camera's near side of its subject: one unit in front of the camera.
  const float z = m_camera->GetTransform().Position().z + 1.0f;
  return m_camera->ScreenToWorldPoint({screen.x, screen.y, z});
}

std::array<Vec3, 4> UiDrawer::Corners(Rect screen) const {
  return Corners({screen.Min(), Vec2{screen.x + screen.width, screen.y}, screen.Max(), Vec2{screen.x, screen.y + screen.height}});
}

std::array<Vec3, 4> UiDrawer::Corners(const std::array<Vec2, 4>& flat) const {
  std::array<Vec3, 4> corners;
  // The turn is applied in screen pixels, before the camera mapping, because its shift is measured
  // in them.
  for (std::size_t i = 0; i < flat.size(); ++i) corners[i] = ToDrawPoint(m_turn.Apply(flat[i]));
  return corners;
}

void UiDrawer::Quad(const std::shared_ptr<const Texture>& texture, Rect region, Rect screen, Color tint) const {
  if (tint.a <= 0.0f || screen.width <= 0.0f || screen.height <= 0.0f) return;
  m_context.DrawQuad(texture, region, Corners(screen), tint);
}

void UiDrawer::Quad(const std::shared_ptr<const Texture>& texture, Rect region, Rect screen,
                    const std::array<Color, 4>& tints) const {
  // With four tints there is no early exit on alpha, as one corner may be clear while another
  // shows.
  if (screen.width <= 0.0f || screen.height <= 0.0f) return;
  m_context.DrawQuad(texture, region, Corners(screen), tints);
}

void UiDrawer::Quad(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec2, 4>& screen,
                    Color tint) const {
  if (tint.a <= 0.0f) return;
  m_context.DrawQuad(texture, region, Corners(screen), tint);
}

void UiDrawer::Fill(Rect screen, Color colour) const {
  const auto& white = White();
  Quad(white, Rect{0.0f, 0.0f, static_cast<float>(white->Width()), static_cast<float>(white->Height())}, screen, colour);
}

void UiDrawer::SetClip(const std::optional<Rect>& screen) const {
  if (!screen) return m_context.SetClip(nullptr);
  const Vec2 a = m_context.ToPixels(ToDrawPoint(screen->Min())), b = m_context.ToPixels(ToDrawPoint(screen->Max()));
  // The conversion may flip an axis, so the lower corner and the size are taken from both points
  // whatever their order.
  const Rect pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  m_context.SetClip(&pixels);
}

}  // namespace engine::ui

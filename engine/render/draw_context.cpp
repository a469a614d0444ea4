#include "engine/render/draw_context.hpp"

#include <SDL2/SDL.h>

#include "engine/render/camera.hpp"
#include "engine/render/sdl_color.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_uploads.hpp"

namespace engine {

DrawContext::DrawContext(SDL_Renderer* renderer, TextureUploads& uploads, FontCache& fonts, const Camera* camera,
                         int viewportWidth, int viewportHeight)
    : m_renderer(renderer),
      m_uploads(uploads),
      m_fonts(fonts),
      m_camera(camera),
      m_width(static_cast<float>(viewportWidth)),
      m_height(static_cast<float>(viewportHeight)) {}

Vec2 DrawContext::ToPixels(Vec3 point) const {
  if (!m_camera) return {point.x, m_height - point.y};
  const Vec3 v = m_camera->WorldToViewportPoint(point);
  return {v.x * m_width, (1.0f - v.y) * m_height};
}

float DrawContext::UnitsPerPixel() const {
  if (!m_camera || m_height <= 0.0f) return 1.0f;
  return 2.0f * m_camera->OrthographicSize() / m_height;
}

void DrawContext::DrawQuad(const std::shared_ptr<const Texture>& texture, Rect region,
                           const std::array<Vec3, 4>& corners, Color tint) const {
  SDL_Texture* uploaded = m_uploads.Get(texture);
  if (!uploaded || region.width <= 0.0f || region.height <= 0.0f) return;
  const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  const float u0 = region.x / tw, u1 = (region.x + region.width) / tw;
  const float vTop = region.y / th, vBottom = (region.y + region.height) / th;
  const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, vBottom}, SDL_FPoint{u1, vBottom}, SDL_FPoint{u1, vTop},
                                     SDL_FPoint{u0, vTop}};
  const SDL_Color colour = ToSdlColor(tint);
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 p = ToPixels(corners[i]);
    vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, colour, uv[i]};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_renderer, uploaded, vertices.data(), 4, kIndices, 6);
}

void DrawContext::DrawTriangles(const std::vector<Vec3>& points, const std::vector<Color>& colors,
                                const std::vector<int>& indices) const {
  if (points.empty() || points.size() != colors.size() || indices.empty()) return;
  std::vector<SDL_Vertex> vertices(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 p = ToPixels(points[i]);
    vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdlColor(colors[i]), SDL_FPoint{0.0f, 0.0f}};
  }
  SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace engine

#include "engine/render/draw_context.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/render/camera.hpp"
#include "engine/render/sdl_color.hpp"
#include "engine/render/solid_fill.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_uploads.hpp"

namespace engine {

namespace {
// How many times the viewport's larger side a copied quad may reach, in size and distance.
constexpr float kCopyLimit = 4.0f;

// The whole number `v` is (within float noise); false when it is not one.
bool WholePixels(float v, int& whole) {
  const float rounded = std::round(v);
  if (!(std::fabs(v - rounded) <= 1e-3f)) return false;
  whole = static_cast<int>(rounded);
  return true;
}

}  // namespace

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
  if (!texture || region.width <= 0.0f || region.height <= 0.0f) return;
  std::array<Vec2, 4> pixels;
  for (std::size_t i = 0; i < 4; ++i) pixels[i] = ToPixels(corners[i]);
  const SDL_Color colour = ToSdlColor(tint);
  const auto orientation = QuadOrientation::Of(pixels);
  if (orientation && Copy(texture, region, pixels, *orientation, colour)) return;
  DrawTriangulated(texture, region, pixels, {colour, colour, colour, colour});
}

void DrawContext::DrawQuad(const std::shared_ptr<const Texture>& texture, Rect region,
                           const std::array<Vec3, 4>& corners, const std::array<Color, 4>& tints) const {
  if (tints[0] == tints[1] && tints[0] == tints[2] && tints[0] == tints[3]) return DrawQuad(texture, region, corners, tints[0]);
  if (!texture || region.width <= 0.0f || region.height <= 0.0f) return;
  std::array<Vec2, 4> pixels;
  for (std::size_t i = 0; i < 4; ++i) pixels[i] = ToPixels(corners[i]);
  DrawTriangulated(texture, region, pixels,
                   {ToSdlColor(tints[0]), ToSdlColor(tints[1]), ToSdlColor(tints[2]), ToSdlColor(tints[3])});
}

void DrawContext::DrawTriangulated(const std::shared_ptr<const Texture>& texture, Rect region,
                                   const std::array<Vec2, 4>& pixels, const std::array<SDL_Color, 4>& colours) const {
  SDL_Texture* uploaded = m_uploads.Get(texture);
  if (!uploaded) return;
  // A copy leaves its tint and blending on the shared upload; the triangles carry their own.
  SDL_SetTextureColorMod(uploaded, 255, 255, 255);
  SDL_SetTextureAlphaMod(uploaded, 255);
  SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
  const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  const float u0 = region.x / tw, u1 = (region.x + region.width) / tw;
  const float vTop = region.y / th, vBottom = (region.y + region.height) / th;
  const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, vBottom}, SDL_FPoint{u1, vBottom}, SDL_FPoint{u1, vTop},
                                     SDL_FPoint{u0, vTop}};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{SDL_FPoint{pixels[i].x, pixels[i].y}, colours[i], uv[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_renderer, uploaded, vertices.data(), 4, kIndices, 6);
}

void DrawContext::SetClip(const Rect* pixels) const {
  if (!pixels) {
    const SDL_Rect whole{0, 0, static_cast<int>(m_width), static_cast<int>(m_height)};
    SDL_RenderSetClipRect(m_renderer, &whole);
    return;
  }
  const auto x0 = static_cast<int>(std::lround(pixels->x)), y0 = static_cast<int>(std::lround(pixels->y));
  const auto x1 = static_cast<int>(std::lround(pixels->x + pixels->width));
  const auto y1 = static_cast<int>(std::lround(pixels->y + pixels->height));
  const SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(m_renderer, &clip);
}

bool DrawContext::Copy(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec2, 4>& pixels,
                       QuadOrientation orientation, SDL_Color colour) const {
  const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
  const auto [top, bottom] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
  // A copy is scaled through a buffer of its whole size where it crosses the output's edge: a
  // quad far larger than the view goes through the triangles as before.
  const float span = kCopyLimit * std::max(m_width, m_height);
  if (!(right - left <= span && bottom - top <= span && std::fabs(left) <= span && std::fabs(top) <= span))
    return false;
  const Rect source = orientation.Apply(region, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // The pixels whose centres the quad covers, as the triangles fill them.
  const auto x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
  const auto y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(bottom));
  const SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
  if (to.w <= 0 || to.h <= 0) return true;
  if (const auto solid = m_uploads.Get(texture, QuadOrientation{}).solid) {
    // A texture of one colour is that colour tinted, wherever it is cut and however it is turned.
    auto mix = [](std::uint8_t texel, std::uint8_t tint) {
      return static_cast<std::uint8_t>((texel * tint + 127) / 255);
    };
    const auto& c = *solid;
    FillSolid(m_renderer, &to, SDL_Color{mix(c[0], colour.r), mix(c[1], colour.g), mix(c[2], colour.b), mix(c[3], colour.a)});
    return true;
  }
  SDL_Rect whole{};
  const bool wholePixels = WholePixels(source.x, whole.x) && WholePixels(source.y, whole.y) &&
                           WholePixels(source.width, whole.w) && WholePixels(source.height, whole.h);
  // Untinted copies drawn scaled frame after frame are copied one to one from a scaled upload;
  // a tint makes SDL's unscaled copy no faster than its scaled one.
  const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
  if (wholePixels && plain && (whole.w != to.w || whole.h != to.h)) {
    const TextureUploads::Upload scaled = m_uploads.GetScaled(texture, orientation, whole, to.w, to.h);
    if (scaled.texture) {
      CopyRect(scaled, nullptr, to, colour);
      return true;
    }
  }
  const TextureUploads::Upload upload = m_uploads.Get(texture, orientation);
  if (!upload.texture) return false;
  // Copies take whole texture pixels; a region cut inside a pixel (the last of a row of tiles)
  // goes through the triangles, which sample it exactly.
  const auto scale = static_cast<float>(upload.scale);
  SDL_Rect from{};
  if (!WholePixels(source.x * scale, from.x) || !WholePixels(source.y * scale, from.y) ||
      !WholePixels(source.width * scale, from.w) || !WholePixels(source.height * scale, from.h))
    return false;
  CopyRect(upload, &from, to, colour);
  return true;
}

void DrawContext::CopyRect(const TextureUploads::Upload& upload, const SDL_Rect* from, const SDL_Rect& to,
                           SDL_Color colour) const {
  SDL_SetTextureColorMod(upload.texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(upload.texture, colour.a);
  // Blending an opaque picture changes nothing but the time it takes.
  SDL_SetTextureBlendMode(upload.texture, upload.opaque && colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(m_renderer, upload.texture, from, &to);
}

void DrawContext::DrawTriangles(const std::vector<Vec3>& points, const std::vector<Color>& colors,
                                const std::vector<int>& indices) const {
  if (points.empty() || points.size() != colors.size() || indices.empty()) return;
  // Drawing runs on the main thread only; the buffer keeps its room for the next call.
  static std::vector<SDL_Vertex> vertices;
  vertices.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 p = ToPixels(points[i]);
    vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdlColor(colors[i]), SDL_FPoint{0.0f, 0.0f}};
  }
  SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace engine

#include "engine/render/shape_texture.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/render/texture.hpp"

namespace engine {

namespace {

// Whether the point (x, y), in pixels from the top-left corner, lies inside the shape.
bool Inside(SpriteShape shape, float x, float y, float w, float h, float radius) {
  switch (shape) {
    case SpriteShape::Rect:
      return true;
    case SpriteShape::Circle: {
      const float dx = (x - w * 0.5f) / (w * 0.5f);
      const float dy = (y - h * 0.5f) / (h * 0.5f);
      return dx * dx + dy * dy <= 1.0f;
    }
    case SpriteShape::RoundedRect: {
      const float r = std::min({radius, w * 0.5f, h * 0.5f});
      const float cx = std::clamp(x, r, w - r);
      const float cy = std::clamp(y, r, h - r);
      const float dx = x - cx, dy = y - cy;
      return dx * dx + dy * dy <= r * r;
    }
    case SpriteShape::Triangle:
      return std::fabs(x - w * 0.5f) <= (y / h) * (w * 0.5f);
  }
  return false;
}

// 4 x 4 samples a pixel give the edge coverage that becomes its alpha.
void FillShape(Texture& texture, SpriteShape shape, int cornerRadius) {
  constexpr int kSamples = 4;
  const int width = texture.Width(), height = texture.Height();
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  const auto radius = static_cast<float>(cornerRadius);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      // Every shape is convex: a pixel whose four corners are inside is covered whole, and
      // only the pixels along an edge are sampled (a start-up makes some large panels).
      const auto x0 = static_cast<float>(px), y0 = static_cast<float>(py);
      if (Inside(shape, x0, y0, w, h, radius) && Inside(shape, x0 + 1.0f, y0, w, h, radius) &&
          Inside(shape, x0, y0 + 1.0f, w, h, radius) && Inside(shape, x0 + 1.0f, y0 + 1.0f, w, h, radius)) {
        texture.SetPixel(px, py, 255, 255, 255, 255);
        continue;
      }
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples;
          const float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples;
          if (Inside(shape, x, y, w, h, radius)) ++covered;
        }
      const int alpha = covered * 255 / (kSamples * kSamples);
      texture.SetPixel(px, py, 255, 255, 255, static_cast<std::uint8_t>(alpha));
    }
  }
}

}  // namespace

std::string_view ToString(SpriteShape shape) {
  switch (shape) {
    case SpriteShape::Rect: return "rect";
    case SpriteShape::Circle: return "circle";
    case SpriteShape::RoundedRect: return "rounded";
    case SpriteShape::Triangle: return "triangle";
  }
  return "shape";
}

std::shared_ptr<const Texture> MakeShapeTexture(SpriteShape shape, int width, int height, int cornerRadius) {
  // Many shapes are made and never drawn (every size a level asks for, and none at all in a
  // headless run), so their pixels wait for the first draw.
  return Texture::Generated(width, height, fmt::format("{}:{}x{}", ToString(shape), width, height),
                            [shape, cornerRadius](Texture& texture) { FillShape(texture, shape, cornerRadius); });
}

}  // namespace engine

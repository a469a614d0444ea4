#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace yolkrise::testing {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

/// A picture read back from a PNG (or any RGBA surface), for checking what was drawn.
/// Pixel (0, 0) is the top-left corner, as image files count.
class PngImage {
 public:
  /// Null when the file cannot be read.
  static std::optional<PngImage> Load(const std::filesystem::path& path);
  /// A copy of a surface's pixels.
  static PngImage FromSurface(SDL_Surface* surface);

  int Width() const;
  int Height() const;
  Rgba At(int x, int y) const;
  /// Whether the pixel is within `tolerance` of the colour in every channel but alpha.
  bool Near(int x, int y, Rgba colour, int tolerance = 8) const;
  /// How many pixels are near the colour, as `Near` judges.
  int CountNear(Rgba colour, int tolerance = 8) const;

 private:
  explicit PngImage(SDL_Surface* surface);
  std::shared_ptr<SDL_Surface> m_surface;
};

/// The bytes of a PNG file of one colour, for content built in a test.
std::string SolidPngBytes(int width, int height, Rgba colour);
/// The same as a JPEG file (the form promotion pictures come in).
std::string SolidJpegBytes(int width, int height, Rgba colour);

}  // namespace yolkrise::testing

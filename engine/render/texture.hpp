#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

/// Pixels of an image in memory (RGBA, 8 bits a channel), shared by the sprites cut from it.
/// Textures are immutable once made; the backend uploads each one to its renderer on first
/// use and keeps the upload while the texture lives.
class Texture {
 public:
  /// Takes ownership of `surface`, converted to RGBA32 when it is not already.
  /// Returns null (and frees the surface) when the conversion fails.
  static std::shared_ptr<const Texture> FromSurface(SDL_Surface* surface, std::string name);
  /// A width x height image filled with zeroes (transparent black); null for sizes below 1.
  static std::shared_ptr<Texture> Blank(int width, int height, std::string name);
  /// A width x height image whose pixels `fill` writes into a blank one the first time they
  /// are asked for: generated art that is never drawn (a headless run) costs no pixels.
  /// Null for sizes below 1.
  static std::shared_ptr<const Texture> Generated(int width, int height, std::string name,
                                                  std::function<void(Texture&)> fill);
  /// A width x height image whose pixels `decode` gives the first time they are asked for,
  /// converted to RGBA32: an image file whose size is known from its header costs no
  /// decoding until it is drawn. Pixels of another size than announced are refused (the
  /// texture has none). Null for sizes below 1.
  static std::shared_ptr<const Texture> Deferred(int width, int height, std::string name,
                                                 std::function<SDL_Surface*()> decode);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::string& Name() const { return m_name; }
  /// Never reused in a run: the backend's upload cache is keyed by it.
  std::uint64_t Id() const { return m_id; }
  /// Makes a generated or deferred texture's pixels on the first call; null if they could
  /// not be made.
  SDL_Surface* Surface() const;

  /// Writes one pixel (generators fill blank textures this way before sharing them).
  void SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

 private:
  Texture(SDL_Surface* surface, int width, int height, std::string name);

  // Generated pixels are made on the first Surface() call; until then the surface is null
  // and `m_fill` holds what writes them. The picture is the same whenever it is made, so the
  // texture stays immutable to its users.
  mutable SDL_Surface* m_surface;
  mutable std::function<void(Texture&)> m_fill;
  mutable std::function<SDL_Surface*()> m_decode;
  int m_width;
  int m_height;
  std::string m_name;
  std::uint64_t m_id;
};

}  // namespace engine

/*
 * Hands out sprites whose textures, read from files or generated as shapes, are kept in one map
 * and shared between requests. Scale and pivot belong to the returned sprite, so asking for the
 * same picture with other values reuses its texture.
 */
#include "engine/render/sprite_cache.hpp"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/codec/png_size.hpp"
#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {
// Only plain relative paths inside the assets folder.
bool IsSafeRelative(const std::filesystem::path& p) {
  // The root name is tested apart from is_absolute, since a Windows path such as "C:bird.png" has
  // a drive and is still relative.
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Compares whole parts: "a..b.png" passes, while "a/../b.png" is refused although it would stay
  // inside.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

SpriteCache::SpriteCache(std::filesystem::path root) : m_root(std::move(root)) {}

Sprite SpriteCache::Load(std::string_view path, float pixelsPerUnit, Vec2 pivot) {
  return Sprite(LoadTexture(std::string(path)), pixelsPerUnit, pivot);
}

Sprite SpriteCache::Shape(SpriteShape shape, int width, int height, float pixelsPerUnit, int cornerRadius) {
  // Everything that changes the pixels is in the key, as in "shape:rounded:64x32:r8".
  const std::string key = fmt::format("shape:{}:{}x{}:r{}", ToString(shape), width, height, cornerRadius);
  auto it = m_textures.find(key);
  if (it == m_textures.end()) it = m_textures.emplace(key, MakeShapeTexture(shape, width, height, cornerRadius)).first;
  return Sprite(it->second, pixelsPerUnit, {0.5f, 0.5f});
}

std::shared_ptr<const Texture> SpriteCache::LoadTexture(const std::string& path) {
  // The key is the path as written, so "a/./b.png" and "a/b.png" are kept as two textures of one
  // file.
  if (auto it = m_textures.find(path); it != m_textures.end()) return it->second;
  std::shared_ptr<const Texture> texture;
  const std::filesystem::path relative(path);
  if (!IsSafeRelative(relative)) {
    Log::Error(fmt::format("Sprite \"{}\" refused: only paths inside the assets folder are read", path));
  } else {
    const std::string full = (m_root / relative.lexically_normal()).string();
    // Captures by value, because a deferred texture may run it after this call has ended.
    auto decode = [full, path] {
      SDL_Surface* surface = IMG_Load(full.c_str());
      if (!surface) Log::Error(fmt::format("Sprite \"{}\" could not be loaded: {}", path, IMG_GetError()));
      return surface;
    };
    // A PNG's header gives its size, which is all a run that never draws it needs; anything
    // else is decoded now, so a missing or unreadable file is reported at once.
    if (const std::optional<ImageSize> size = ReadPngSize(full)) {
      texture = Texture::Deferred(size->width, size->height, path, decode);
    } else if (SDL_Surface* surface = decode()) {
      texture = Texture::FromSurface(surface, path);
      if (!texture) Log::Error(fmt::format("Sprite \"{}\" could not be converted to RGBA", path));
    }
  }
  // A null is kept too, so a refused or unreadable path is reported once and not tried again.
  m_textures.emplace(path, texture);
  return texture;
}

}  // namespace engine

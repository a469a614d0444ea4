#include "engine/render/texture_uploads.hpp"

#include <algorithm>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {
// SDL 2.26's software renderer draws a texture two pixels wide (or high) as its first pixel
// when the quad is upright. Uploading such textures enlarged (each pixel repeated) gives the
// same picture everywhere; this can go once the distributions ship a fixed SDL.
constexpr int kSmallestUpload = 4;

SDL_Surface* Enlarged(SDL_Surface* source) {
  const int factor = (kSmallestUpload + std::min(source->w, source->h) - 1) / std::min(source->w, source->h);
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, source->w * factor, source->h * factor, 32, SDL_PIXELFORMAT_RGBA32);
  if (!big) return nullptr;
  for (int y = 0; y < big->h; ++y) {
    const auto* from = static_cast<const Uint32*>(source->pixels) + (y / factor) * (source->pitch / 4);
    auto* to = static_cast<Uint32*>(big->pixels) + y * (big->pitch / 4);
    for (int x = 0; x < big->w; ++x) to[x] = from[x / factor];
  }
  return big;
}

// Uploads the surface (enlarged when tiny); the enlargement goes to `scale`.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface, int& scale) {
  scale = 1;
  if (surface->w >= kSmallestUpload && surface->h >= kSmallestUpload) return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Surface* big = Enlarged(surface);
  if (!big) return nullptr;
  scale = big->w / surface->w;
  SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer, big);
  SDL_FreeSurface(big);
  return uploaded;
}

bool Opaque(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    // RGBA32: alpha is every fourth byte.
    for (int x = 0; x < surface->w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

SDL_Texture* UploadOriented(SDL_Renderer* renderer, SDL_Surface* surface, QuadOrientation orientation, int& scale) {
  if (orientation.IsIdentity()) return Upload(renderer, surface, scale);
  SDL_Surface* oriented = orientation.Apply(surface);
  if (!oriented) return nullptr;
  SDL_Texture* uploaded = Upload(renderer, oriented, scale);
  SDL_FreeSurface(oriented);
  return uploaded;
}
}  // namespace

TextureUploads::~TextureUploads() {
  for (auto& [id, entry] : m_entries)
    if (entry.upload.texture) SDL_DestroyTexture(entry.upload.texture);
}

TextureUploads::Upload TextureUploads::Get(const std::shared_ptr<const Texture>& texture, QuadOrientation orientation) {
  if (!texture) return {};
  // Eight keys a texture, one per orientation.
  const std::uint64_t key = texture->Id() * 8 + static_cast<std::uint64_t>(orientation.Index());
  auto it = m_entries.find(key);
  if (it != m_entries.end()) return it->second.upload;
  Upload upload;
  upload.texture = UploadOriented(m_renderer, texture->Surface(), orientation, upload.scale);
  if (upload.texture) {
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    upload.opaque = Opaque(texture->Surface());
  } else {
    Log::Error(fmt::format("Texture \"{}\" could not be uploaded: {}", texture->Name(), SDL_GetError()));
  }
  m_entries.emplace(key, Entry{texture, upload});
  return upload;
}

void TextureUploads::Prune() {
  std::erase_if(m_entries, [](auto& pair) {
    if (!pair.second.source.expired()) return false;
    if (pair.second.upload.texture) SDL_DestroyTexture(pair.second.upload.texture);
    return true;
  });
}

}  // namespace engine

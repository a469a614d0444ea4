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

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface->w >= kSmallestUpload && surface->h >= kSmallestUpload) return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Surface* big = Enlarged(surface);
  if (!big) return nullptr;
  SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer, big);
  SDL_FreeSurface(big);
  return uploaded;
}
}  // namespace

TextureUploads::~TextureUploads() {
  for (auto& [id, entry] : m_entries)
    if (entry.uploaded) SDL_DestroyTexture(entry.uploaded);
}

SDL_Texture* TextureUploads::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  auto it = m_entries.find(texture->Id());
  if (it != m_entries.end()) return it->second.uploaded;
  SDL_Texture* uploaded = Upload(m_renderer, texture->Surface());
  if (uploaded) {
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
  } else {
    Log::Error(fmt::format("Texture \"{}\" could not be uploaded: {}", texture->Name(), SDL_GetError()));
  }
  m_entries.emplace(texture->Id(), Entry{texture, uploaded});
  return uploaded;
}

void TextureUploads::Prune() {
  std::erase_if(m_entries, [](auto& pair) {
    if (!pair.second.source.expired()) return false;
    if (pair.second.uploaded) SDL_DestroyTexture(pair.second.uploaded);
    return true;
  });
}

}  // namespace engine

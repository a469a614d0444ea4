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

// Uploads in the renderer's first texture format: SDL's software copies between surfaces of
// one format take its fastest paths.
SDL_Texture* InPreferredFormat(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0 ||
      info.texture_formats[0] == surface->format->format)
    return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, info.texture_formats[0], 0);
  if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer, converted);
  SDL_FreeSurface(converted);
  return uploaded;
}

// Uploads the surface (enlarged when tiny); the enlargement goes to `scale`.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface, int& scale) {
  scale = 1;
  if (surface->w >= kSmallestUpload && surface->h >= kSmallestUpload) return InPreferredFormat(renderer, surface);
  SDL_Surface* big = Enlarged(surface);
  if (!big) return nullptr;
  scale = big->w / surface->w;
  SDL_Texture* uploaded = InPreferredFormat(renderer, big);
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

// The colour of every pixel, when they all have the same one.
std::optional<std::array<std::uint8_t, 4>> Solid(const SDL_Surface* surface) {
  const auto* first = static_cast<const Uint8*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = first + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x)
      if (!std::equal(row + x * 4, row + x * 4 + 4, first)) return std::nullopt;
  }
  return std::array<std::uint8_t, 4>{first[0], first[1], first[2], first[3]};
}

SDL_Texture* UploadOriented(SDL_Renderer* renderer, SDL_Surface* surface, QuadOrientation orientation, int& scale) {
  if (orientation.IsIdentity()) return Upload(renderer, surface, scale);
  SDL_Surface* oriented = orientation.Apply(surface);
  if (!oriented) return nullptr;
  SDL_Texture* uploaded = Upload(renderer, oriented, scale);
  SDL_FreeSurface(oriented);
  return uploaded;
}

// `source` of the reoriented surface scaled to width x height as SDL scales a copy, uploaded.
SDL_Texture* UploadScaled(SDL_Renderer* renderer, SDL_Surface* surface, QuadOrientation orientation, SDL_Rect source,
                          int width, int height) {
  // A view of the texture's pixels, so that its own blending setting stays as it is.
  SDL_Surface* from = orientation.IsIdentity()
                          ? SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                               SDL_PIXELFORMAT_RGBA32)
                          : orientation.Apply(surface);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* uploaded = nullptr;
  if (from && scaled && SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE) == 0 &&
      SDL_BlitScaled(from, &source, scaled, nullptr) == 0)
    uploaded = InPreferredFormat(renderer, scaled);
  SDL_FreeSurface(scaled);
  SDL_FreeSurface(from);
  return uploaded;
}
}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer) : m_renderer(renderer), m_software(false) {
  SDL_RendererInfo info{};
  m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::size_t TextureUploads::ScaledKeyHash::operator()(const ScaledKey& k) const {
  std::size_t h = std::hash<std::uint64_t>{}(k.id * 8 + static_cast<std::uint64_t>(k.orientation));
  for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

TextureUploads::~TextureUploads() {
  for (auto& [id, entry] : m_entries)
    if (entry.upload.texture) SDL_DestroyTexture(entry.upload.texture);
  for (auto& [key, entry] : m_scaled)
    if (entry.upload.texture) SDL_DestroyTexture(entry.upload.texture);
}

TextureUploads::Upload TextureUploads::Get(const std::shared_ptr<const Texture>& texture, QuadOrientation orientation) {
  if (!texture) return {};
  // Eight keys a texture, one per orientation.
  const std::uint64_t key = texture->Id() * 8 + static_cast<std::uint64_t>(orientation.Index());
  auto it = m_entries.find(key);
  if (it != m_entries.end()) return it->second.upload;
  Upload upload;
  // Pixels decoded or made on first use may turn out to be missing: nothing to draw (the
  // texture said why), and not asked again.
  SDL_Surface* surface = texture->Surface();
  upload.texture = surface ? UploadOriented(m_renderer, surface, orientation, upload.scale) : nullptr;
  if (upload.texture) {
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    upload.opaque = Opaque(surface);
    upload.solid = Solid(surface);
  } else if (surface) {
    Log::Error(fmt::format("Texture \"{}\" could not be uploaded: {}", texture->Name(), SDL_GetError()));
  }
  m_entries.emplace(key, Entry{texture, upload});
  return upload;
}

TextureUploads::Upload TextureUploads::GetScaled(const std::shared_ptr<const Texture>& texture,
                                                 QuadOrientation orientation, const SDL_Rect& source, int width,
                                                 int height) {
  if (!m_software || !texture || width <= 0 || height <= 0 ||
      static_cast<std::int64_t>(width) * height > kLargestScaled)
    return {};
  const ScaledKey key{texture->Id(), orientation.Index(), source.x, source.y, source.w, source.h, width, height};
  ScaledEntry& entry = m_scaled.try_emplace(key, ScaledEntry{texture, {}, m_frame, m_frame}).first->second;
  entry.lastUsed = m_frame;
  // Asked for in an earlier frame and still wanted (a size that changes every frame, as in
  // a zoom, would only pay for copies drawn once).
  if (!entry.upload.texture && !entry.failed && entry.firstWanted < m_frame) {
    if (SDL_Surface* surface = texture->Surface()) {
      entry.upload.texture = UploadScaled(m_renderer, surface, orientation, source, width, height);
      entry.upload.opaque = Opaque(surface);
    }
    entry.failed = !entry.upload.texture;
  }
  return entry.upload;
}

void TextureUploads::Prune() {
  std::erase_if(m_entries, [](auto& pair) {
    if (!pair.second.source.expired()) return false;
    if (pair.second.upload.texture) SDL_DestroyTexture(pair.second.upload.texture);
    return true;
  });
  // Scaled copies live while they are drawn, frame after frame.
  std::erase_if(m_scaled, [this](auto& pair) {
    if (pair.second.lastUsed == m_frame && !pair.second.source.expired()) return false;
    if (pair.second.upload.texture) SDL_DestroyTexture(pair.second.upload.texture);
    return true;
  });
  ++m_frame;
}

}  // namespace engine

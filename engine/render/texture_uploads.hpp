#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/quad_orientation.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

/// The renderer-side copies of textures: each texture is uploaded once, on first use, and
/// its copy is dropped once the texture itself is gone. A texture drawn mirrored or turned
/// gets one more copy per orientation, made the first time it is drawn so. Owned by the
/// backend, because the copies die with its renderer.
class TextureUploads {
 public:
  struct Upload {
    SDL_Texture* texture = nullptr;
    /// Uploaded pixels per texture pixel along each side (tiny textures are enlarged).
    int scale = 1;
    /// No pixel of the texture is see-through: drawn untinted, it may overwrite without blending.
    bool opaque = false;
  };

  explicit TextureUploads(SDL_Renderer* renderer) : m_renderer(renderer) {}
  ~TextureUploads();
  TextureUploads(const TextureUploads&) = delete;
  TextureUploads& operator=(const TextureUploads&) = delete;

  /// Null (logged once per texture) when the upload fails.
  SDL_Texture* Get(const std::shared_ptr<const Texture>& texture) { return Get(texture, {}).texture; }
  /// The copy of the texture reoriented as given; no texture (logged once) when it fails.
  Upload Get(const std::shared_ptr<const Texture>& texture, QuadOrientation orientation);
  /// Drops the copies of textures that no longer exist.
  void Prune();
  std::size_t Count() const { return m_entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    Upload upload;
  };
  SDL_Renderer* m_renderer;
  std::unordered_map<std::uint64_t, Entry> m_entries;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

/// The renderer-side copies of textures: each texture is uploaded once, on first use, and
/// its copy is dropped once the texture itself is gone. Owned by the backend, because the
/// copies die with its renderer.
class TextureUploads {
 public:
  explicit TextureUploads(SDL_Renderer* renderer) : m_renderer(renderer) {}
  ~TextureUploads();
  TextureUploads(const TextureUploads&) = delete;
  TextureUploads& operator=(const TextureUploads&) = delete;

  /// Null (logged once per texture) when the upload fails.
  SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
  /// Drops the copies of textures that no longer exist.
  void Prune();
  std::size_t Count() const { return m_entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    SDL_Texture* uploaded = nullptr;
  };
  SDL_Renderer* m_renderer;
  std::unordered_map<std::uint64_t, Entry> m_entries;
};

}  // namespace engine

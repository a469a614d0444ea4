#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/quad_orientation.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

/// The renderer-side copies of textures: each texture is uploaded once, on first use, and
/// its copy is dropped once the texture itself is gone. A texture drawn mirrored or turned
/// gets one more copy per orientation, made the first time it is drawn so; one drawn at the
/// same scaled size frame after frame gets a copy at that size while it is. Owned by the
/// backend, because the copies die with its renderer.
class TextureUploads {
 public:
  struct Upload {
    SDL_Texture* texture = nullptr;
    /// Uploaded pixels per texture pixel along each side (tiny textures are enlarged).
    int scale = 1;
    /// No pixel of the texture is see-through: drawn untinted, it may overwrite without blending.
    bool opaque = false;
    /// Every pixel of the texture has this colour (R, G, B, A), so any part of it drawn
    /// anywhere is a filled rectangle.
    std::optional<std::array<std::uint8_t, 4>> solid;
  };

  explicit TextureUploads(SDL_Renderer* renderer);
  ~TextureUploads();
  TextureUploads(const TextureUploads&) = delete;
  TextureUploads& operator=(const TextureUploads&) = delete;

  /// Null (logged once per texture) when the upload fails.
  SDL_Texture* Get(const std::shared_ptr<const Texture>& texture) { return Get(texture, {}).texture; }
  /// The copy of the texture reoriented as given; no texture (logged once) when it fails.
  Upload Get(const std::shared_ptr<const Texture>& texture, QuadOrientation orientation);
  /// `source` (pixels of the reoriented texture) scaled to width x height, to be copied one
  /// to one: SDL's software renderer blends a scaled copy several times slower than an
  /// unscaled one. No texture the first frame it is asked for, for copies larger than four
  /// million pixels, and where the renderer is not SDL's software one (graphics hardware
  /// scales for free).
  Upload GetScaled(const std::shared_ptr<const Texture>& texture, QuadOrientation orientation, const SDL_Rect& source,
                   int width, int height);
  /// Called once a frame, after drawing: drops the copies of textures that no longer exist and
  /// the scaled copies not asked for in this frame.
  void Prune();
  std::size_t Count() const { return m_entries.size(); }
  std::size_t ScaledCount() const { return m_scaled.size(); }

 private:
  static constexpr std::int64_t kLargestScaled = 4 << 20;
  struct ScaledKey {
    std::uint64_t id;
    int orientation;
    int x, y, w, h;
    int width, height;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    std::size_t operator()(const ScaledKey& k) const;
  };
  struct ScaledEntry {
    std::weak_ptr<const Texture> source;
    Upload upload;
    std::uint64_t firstWanted = 0;
    std::uint64_t lastUsed = 0;
    bool failed = false;
  };

  struct Entry {
    std::weak_ptr<const Texture> source;
    Upload upload;
  };
  SDL_Renderer* m_renderer;
  bool m_software;
  std::unordered_map<std::uint64_t, Entry> m_entries;
  std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> m_scaled;
  std::uint64_t m_frame = 0;
};

}  // namespace engine

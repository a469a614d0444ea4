#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/shape_texture.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Texture;

/// Loads sprites from PNG files below an assets folder and makes generated shapes, keeping
/// each texture once: asking again for the same path (or shape) shares the pixels.
/// A file that cannot be read is logged once and answers an empty sprite.
class SpriteCache {
 public:
  explicit SpriteCache(std::filesystem::path root);

  /// `path` is relative to the root ("Sprites/bird.png"). Absolute paths and paths that
  /// climb out of the root ("..") are refused: scene data names these files.
  Sprite Load(std::string_view path, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});
  /// A white shape of width x height pixels, tinted by the renderer's colour.
  Sprite Shape(SpriteShape shape, int width, int height, float pixelsPerUnit, int cornerRadius = 0);

  const std::filesystem::path& Root() const { return m_root; }
  std::size_t Count() const { return m_textures.size(); }
  void Clear() { m_textures.clear(); }

 private:
  std::shared_ptr<const Texture> LoadTexture(const std::string& path);

  std::filesystem::path m_root;
  // A null entry remembers a file that failed, so that it is logged only once.
  std::unordered_map<std::string, std::shared_ptr<const Texture>> m_textures;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vec.hpp"
#include "engine/render/shape_texture.hpp"
#include "engine/render/sprite.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// The sprites that scene and prefab data name: PNG files below the streaming-assets folder
/// and generated shapes, each texture made once and shared. The library remembers how it
/// made every texture, so a sprite read from data can be written back (copies of objects
/// go through their field tables). Follows the streaming-assets folder when it changes.
/// Main thread only.
class SpriteLibrary {
 public:
  SpriteLibrary() = delete;

  /// `path` relative to the streaming-assets folder; an empty sprite (logged) when unreadable.
  static Sprite File(std::string_view path, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});
  static Sprite Shape(SpriteShape shape, int width, int height, float pixelsPerUnit, int cornerRadius = 0,
                      Vec2 pivot = {0.5f, 0.5f});
  /// The data naming the sprite's pixels ({"file": ...} or {"shape": ..., "width": ...,
  /// "height": ..., "cornerRadius": ...}); none for pixels the library did not make.
  static std::optional<serialization::Json> SourceOf(const Sprite& sprite);
  /// Forgets every texture (between tests).
  static void Clear();

  /// The shape with this data name ("rect", "circle", "rounded", "triangle").
  static std::optional<SpriteShape> ShapeNamed(std::string_view name);
};

}  // namespace engine

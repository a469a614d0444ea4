#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Texture;

/// Simple shapes for generated art, drawn white on transparent so that a renderer's
/// colour tints them.
enum class SpriteShape { Rect, Circle, RoundedRect, Triangle };

std::string_view ToString(SpriteShape shape);

/// A width x height white shape with anti-aliased edges. A circle fills the ellipse inside
/// the box; a triangle points up (a spike) with its base on the bottom row; a rounded
/// rectangle rounds its corners by `cornerRadius` pixels. Null for sizes below 1.
std::shared_ptr<const Texture> MakeShapeTexture(SpriteShape shape, int width, int height, int cornerRadius = 0);

}  // namespace engine

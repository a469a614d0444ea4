#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.hpp"
#include "engine/math/vec.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

class Texture;

/// A region of a texture drawn as one picture: how many texture pixels make one world
/// unit, and the pivot (the point the object's position stands for, 0..1 from the
/// region's lower-left corner). A default sprite is empty and draws nothing.
/// Cheap to copy: the pixels are shared.
class Sprite {
 public:
  Sprite() = default;
  /// The whole texture.
  Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});
  /// A region in texture pixels, `region.y` counted from the texture's top row.
  Sprite(std::shared_ptr<const Texture> texture, Rect region, float pixelsPerUnit, Vec2 pivot);

  bool IsValid() const { return m_texture != nullptr; }
  explicit operator bool() const { return IsValid(); }

  const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
  /// The region in texture pixels (y from the top row).
  Rect Region() const { return m_region; }
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  Vec2 Pivot() const { return m_pivot; }
  /// Size in world units at scale 1.
  Vec2 Size() const;
  const std::string& Name() const;

  /// The same pixels with another pivot or scale (frames of a strip cut with `Cut`).
  Sprite WithPivot(Vec2 pivot) const;
  Sprite WithPixelsPerUnit(float pixelsPerUnit) const;
  /// A sub-region of this sprite's texture, in texture pixels (y from the top row).
  Sprite Cut(Rect region) const;

  bool operator==(const Sprite& o) const {
    return m_texture == o.m_texture && m_region == o.m_region && m_pixelsPerUnit == o.m_pixelsPerUnit &&
           m_pivot == o.m_pivot;
  }

 private:
  std::shared_ptr<const Texture> m_texture;
  Rect m_region{};
  float m_pixelsPerUnit = 100.0f;
  Vec2 m_pivot{0.5f, 0.5f};
};

}  // namespace engine

namespace engine::serialization {

/// A sprite in data: {"file": "Sprites/bird.png"} or {"shape": "rect", "width": 64,
/// "height": 64, "cornerRadius": 0}, each with optional "pixelsPerUnit" (100) and "pivot"
/// ({"x": 0.5, "y": 0.5}); null is the empty sprite. Declared with the type, so that every
/// record with a sprite field reads it; defined with the library that makes the pixels.
template <>
struct JsonValue<Sprite> {
  static bool Read(const Json& j, Sprite& v, const std::string& path, std::vector<std::string>& errors);
  static Json Write(const Sprite& v);
};

}  // namespace engine::serialization

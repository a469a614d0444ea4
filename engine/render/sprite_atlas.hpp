#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.hpp"

namespace engine {

/// One texture with named regions, found by its tag. Sprites of content delivered after
/// shipping name their atlas by tag and are bound to it once it is loaded.
class SpriteAtlas {
 public:
  SpriteAtlas(std::string tag, std::map<std::string, Sprite, std::less<>> sprites)
      : m_tag(std::move(tag)), m_sprites(std::move(sprites)) {}

  const std::string& Tag() const { return m_tag; }
  /// The region of that name; an invalid sprite when the atlas has none.
  Sprite GetSprite(std::string_view name) const;
  std::size_t SpriteCount() const { return m_sprites.size(); }

 private:
  std::string m_tag;
  std::map<std::string, Sprite, std::less<>> m_sprites;
};

/// Reads an atlas file: a JSON object with its "tag", the PNG as base64 ("png"), the
/// pixels per unit ("pixelsPerUnit", 100 when missing) and its regions ("sprites": name to
/// {"x", "y", "width", "height"} in pixels from the top-left). A region outside the picture,
/// or a picture that does not decode, refuses the whole atlas with the reason in `error`.
std::shared_ptr<SpriteAtlas> ReadSpriteAtlas(std::string_view bytes, std::string& error);

}  // namespace engine

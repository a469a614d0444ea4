#pragma once

#include <string>

#include "engine/object/component.hpp"

namespace engine {

/// Gives the sprite renderer on its object a sprite of an atlas that ships later: on the
/// first frame it asks for the sprite by atlas tag and name (`SpriteAtlasRequests`) and
/// shows it once the atlas is answered; until then the renderer keeps what it had.
class AtlasSpriteBinder final : public Component {
  ENGINE_COMPONENT("AtlasSpriteBinder")
 public:
  const std::string& AtlasTag() const { return m_atlasTag; }
  const std::string& SpriteName() const { return m_spriteName; }

  template <class V>
  friend void Fields(V& v, AtlasSpriteBinder& c) {
    v("_AtlasTag", c.m_atlasTag);
    v("_SpriteName", c.m_spriteName);
  }

 protected:
  void Start() override;

 private:
  std::string m_atlasTag;
  std::string m_spriteName;
};

}  // namespace engine

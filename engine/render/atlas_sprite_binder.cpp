/*
 * Requests one named atlas sprite at start and passes it to the renderer when the answer arrives.
 */
#include "engine/render/atlas_sprite_binder.hpp"

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_atlas_requests.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

void AtlasSpriteBinder::Start() {
  if (m_atlasTag.empty() || m_spriteName.empty()) return;
  // The answer may come after the object has gone.
  const Ref<SpriteRenderer> renderer(GetGameObject().GetComponent<SpriteRenderer>());
  // The callback holds only the renderer's reference, not this binder, so it does not depend on
  // the binder still existing.
  SpriteAtlasRequests::RequestSprite(m_atlasTag, m_spriteName, [renderer](Sprite sprite) {
    if (SpriteRenderer* shown = renderer.Get()) shown->SetSprite(std::move(sprite));
  });
}

}  // namespace engine

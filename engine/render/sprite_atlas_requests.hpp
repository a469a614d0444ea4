#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite_atlas.hpp"

namespace engine {

/// Late binding of sprite atlases that are not part of the shipped game: a sprite naming an
/// atlas that is not loaded asks for it by tag, and whoever subscribed (the game) answers
/// through the callback, at once or later. Answered atlases are kept by tag. Main thread only.
class SpriteAtlasRequests {
 public:
  using AtlasCallback = std::function<void(std::shared_ptr<const SpriteAtlas>)>;
  using Handler = std::function<void(const std::string& tag, AtlasCallback callback)>;

  /// Subscribes the one handler of atlas requests; an empty one unsubscribes.
  static void SetHandler(Handler handler);
  static bool HasHandler();

  /// The sprite of that name in the atlas of that tag, when the atlas is loaded: at once;
  /// otherwise once the handler answers (not at all when it answers none, the atlas lacks
  /// the sprite, or there is no handler).
  static void RequestSprite(const std::string& tag, const std::string& spriteName, std::function<void(Sprite)> shown);
  /// The atlas answered for the tag; none before.
  static std::shared_ptr<const SpriteAtlas> Loaded(std::string_view tag);
  /// Forgets the handler and the atlases kept (tests start clean).
  static void Reset();
};

}  // namespace engine

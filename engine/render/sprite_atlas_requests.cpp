/*
 * Serves sprites by atlas tag, first from the atlases already kept, otherwise by asking the one
 * handler. Handler and atlases sit in a single static state without a lock.
 */
#include "engine/render/sprite_atlas_requests.hpp"

#include <map>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {
struct Requests {
  SpriteAtlasRequests::Handler handler;
  std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> loaded;
};
Requests& State() {
  static Requests state;
  return state;
}
}  // namespace

void SpriteAtlasRequests::SetHandler(Handler handler) { State().handler = std::move(handler); }

bool SpriteAtlasRequests::HasHandler() { return static_cast<bool>(State().handler); }

void SpriteAtlasRequests::RequestSprite(const std::string& tag, const std::string& spriteName,
                                        std::function<void(Sprite)> shown) {
  // Shared by the immediate and the later answer; a missing atlas, callback or sprite ends
  // quietly.
  auto showFrom = [spriteName, shown = std::move(shown)](const std::shared_ptr<const SpriteAtlas>& atlas) {
    if (!atlas || !shown) return;
    if (Sprite sprite = atlas->GetSprite(spriteName)) shown(std::move(sprite));
  };
  if (std::shared_ptr<const SpriteAtlas> atlas = Loaded(tag)) return showFrom(atlas);
  if (!State().handler) return;
  // A copy: the handler may replace itself while it answers.
  const Handler handler = State().handler;
  // The callback holds copies of the tag and the request, so it can be called after this function
  // has returned.
  handler(tag, [tag, showFrom](std::shared_ptr<const SpriteAtlas> atlas) {
    // Kept before it is shown, so a request made from inside the shown callback finds it. An empty
    // answer is not kept, and the next request asks the handler again.
    if (atlas) State().loaded[tag] = atlas;
    showFrom(atlas);
  });
}

std::shared_ptr<const SpriteAtlas> SpriteAtlasRequests::Loaded(std::string_view tag) {
  const auto it = State().loaded.find(tag);
  return it == State().loaded.end() ? nullptr : it->second;
}

void SpriteAtlasRequests::Reset() { State() = Requests{}; }

namespace {

// Atlas requests of a world gone with its test are forgotten.
const StaticReset kReset{&SpriteAtlasRequests::Reset};

}  // namespace

}  // namespace engine

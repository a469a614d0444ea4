/*
 * Switches a play button's image and pressed sprite between the playable and unplayable pair.
 */
#include "events/popups/play_button_sprites.hpp"

#include "engine/ui/image.hpp"

namespace yolkrise {

void PlayButtonSprites::Apply(engine::ui::Button* button, bool playable) const {
  if (!button) return;
  if (auto* image = dynamic_cast<engine::ui::Image*>(button->TargetGraphic())) {
    const engine::Sprite& sprite = playable ? enabled : disabled;
    if (sprite) image->SetSprite(sprite);
  }
  engine::ui::SpriteState states = button->Sprites();
  // Unlike the image's sprite above, the pressed one is assigned even when it is unset.
  states.pressedSprite = playable ? enabledPressed : disabledPressed;
  button->SetSprites(states);
}

}  // namespace yolkrise

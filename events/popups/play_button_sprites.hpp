#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"

namespace yolkrise {

/// A play button's two looks, playable or not; the button stays pressable either way.
struct PlayButtonSprites {
  engine::Sprite enabled;
  engine::Sprite enabledPressed;
  engine::Sprite disabled;
  engine::Sprite disabledPressed;

  /// The button's image and its pressed sprite take the pair; highlighted and disabled stay
  /// as built. A pair left unset in the template keeps the image's own sprite.
  void Apply(engine::ui::Button* button, bool playable) const;
};

/// The four sprites under the field names every template with such a button uses.
template <class V>
void PlayButtonSpriteFields(V& v, PlayButtonSprites& sprites) {
  v("EnabledButtonSprite", sprites.enabled);
  v("EnabledButtonPressedSprite", sprites.enabledPressed);
  v("DisabledButtonSprite", sprites.disabled);
  v("DisabledButtonPressedSprite", sprites.disabledPressed);
}

}  // namespace yolkrise

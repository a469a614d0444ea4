#pragma once

#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine::ui {

/// The tints of a control's target graphic per state, times the multiplier.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // kept for the callers that set it; states switch at once

  bool operator==(const ColorBlock&) const = default;
};

/// Sprites an image target shows instead of its own per state; an empty one keeps the image's.
struct SpriteState {
  Sprite highlightedSprite;
  Sprite pressedSprite;
  Sprite disabledSprite;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// Base of the controls: an interactable flag (refused also below a canvas group that is
/// not interactable), and a target graphic tinted and, when it is an image, given a sprite
/// by the control's state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  /// The flag and every canvas group above.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = Ref<Graphic>(graphic); }
  const ColorBlock& Colors() const { return m_colors; }
  void SetColors(const ColorBlock& colors) { m_colors = colors; }
  const SpriteState& Sprites() const { return m_sprites; }
  void SetSprites(SpriteState sprites) { m_sprites = std::move(sprites); }
  void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
  SelectionState State() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  template <class V>
  friend void SelectableFields(V& v, Selectable& s) {
    v("Interactable", s.m_interactable);
    v("TargetGraphic", s.m_targetGraphic);
  }

 protected:
  Selectable() = default;
  void LateUpdate() override { ApplyState(); }
  /// Gives every text on the control and below it best fit, so a label longer in one
  /// language than another shrinks to the control instead of spilling out of it.
  void FitLabels() const;
  void ApplyState();

 private:
  bool m_interactable = true;
  bool m_pressed = false;
  bool m_highlighted = false;
  Ref<Graphic> m_targetGraphic;
  ColorBlock m_colors;
  SpriteState m_sprites;
};

}  // namespace engine::ui

/*
 * Loads the button's click sound when it wakes and plays it through SoundService after a click.
 */
#include "ui/audio/generic_button.hpp"

#include "core/facades/sound_service.hpp"
#include "ui/audio/streaming_clip.hpp"

namespace yolkrise {

void GenericButton::Awake() {
  engine::ui::Button::Awake();
  // A clip already given through SetInteractSFX is kept.
  if (!m_clip) m_clip = LoadStreamingClip(m_clipFile);
}

void GenericButton::OnPointerClick(const engine::ui::PointerEventData& data) {
  engine::ui::Button::OnPointerClick(data);
  // Asked after the base handling, so a click handler that makes the button non-interactable also
  // silences it.
  if (IsInteractable() && m_clip) SoundService::PlaySFX(m_clip, m_volume);
}

}  // namespace yolkrise

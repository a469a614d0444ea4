/*
 * Turns an engine click into a sound and an event, and switches clicks on or off through the
 * graphic's ray setting.
 */
#include "ui/components/pointer_click_handler_component.hpp"

#include "engine/object/game_object.hpp"
#include "ui/audio/audio_manager_component.hpp"
#include "ui/audio/streaming_clip.hpp"

namespace yolkrise {

void PointerClickHandlerComponent::Awake() {
  // A clip set by code before Awake wins over the file named in scene data.
  if (!m_clip) m_clip = LoadStreamingClip(m_clipFile);
}

engine::ui::Graphic* PointerClickHandlerComponent::TargetGraphic() const {
  // The flag records the search itself, so a missing graphic is remembered too and is not looked
  // for again.
  if (!m_lookedUp) {
    m_targetGraphic = engine::Ref<engine::ui::Graphic>(GetComponent<engine::ui::Graphic>());
    m_lookedUp = true;
  }
  return m_targetGraphic.Get();
}

void PointerClickHandlerComponent::ApplyRaycastTarget(bool target) {
  if (auto* graphic = TargetGraphic()) graphic->SetRaycastTarget(target);
}

void PointerClickHandlerComponent::OnPointerClick(const engine::ui::PointerEventData&) {
  if (m_clip) AudioFacade::PlayEffect(m_clip, m_volume);
  m_onClick.Raise(*this);
}

}  // namespace yolkrise

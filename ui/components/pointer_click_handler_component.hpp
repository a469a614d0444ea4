#pragma once

#include <string>

#include "core/runtime/event.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "ui/components/base_ui_component.hpp"

namespace yolkrise {

/// Anything the player can click: each click plays the click clip through `AudioFacade`
/// and raises `OnClick`. A non-interactable element gets no clicks because its graphic
/// stops catching pointer rays.
class PointerClickHandlerComponent : public BaseUiComponent, public engine::ui::IPointerClickHandler {
 public:
  using PointerClickedEvent = vantrel::runtime::Event<PointerClickHandlerComponent&>;

  /// The engine graphic on the same object, found once.
  engine::ui::Graphic* TargetGraphic() const;
  bool IsInteractable() const { return m_interactable; }
  void SetIsInteractable(bool interactable) {
    m_interactable = interactable;
    OnInteractableChanged(interactable);
  }
  const engine::AudioClipPtr& Clip() const { return m_clip; }
  void SetClip(engine::AudioClipPtr clip) { m_clip = std::move(clip); }
  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_volume = volume; }
  PointerClickedEvent& OnClick() { return m_onClick; }

  void OnPointerClick(const engine::ui::PointerEventData& data) override;

  template <class V>
  friend void PointerClickFields(V& v, PointerClickHandlerComponent& c) {
    v("IsInteractable", c.m_interactable);
    v("Clip", c.m_clipFile);
    v("Volume", c.m_volume);
  }

 protected:
  PointerClickHandlerComponent() = default;
  void Awake() override;
  void ApplyRaycastTarget(bool target) override;
  virtual void OnInteractableChanged(bool interactable) { SetRaycastTarget(interactable); }

 private:
  bool m_interactable = true;
  std::string m_clipFile;
  engine::AudioClipPtr m_clip;
  float m_volume = 1.0f;
  PointerClickedEvent m_onClick;
  mutable engine::Ref<engine::ui::Graphic> m_targetGraphic;
  mutable bool m_lookedUp = false;
};

}  // namespace yolkrise

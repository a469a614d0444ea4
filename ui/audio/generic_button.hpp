#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/ui/button.hpp"

namespace yolkrise {

/// An engine button that plays a sound through `SoundService` when it is clicked, after the
/// button's own click handling, while it is interactable.
class GenericButton final : public engine::ui::Button {
  ENGINE_COMPONENT("GenericButton")
 public:
  void SetInteractSFX(engine::AudioClipPtr clip, float volume) {
    m_clip = std::move(clip);
    m_volume = volume;
  }
  void OnPointerClick(const engine::ui::PointerEventData& data) override;

  template <class V>
  friend void Fields(V& v, GenericButton& b) {
    Fields(v, static_cast<engine::ui::Button&>(b));
    v("InteractSFX", b.m_clipFile);
    v("InteractSFXVolume", b.m_volume);
  }

 protected:
  void Awake() override;

 private:
  std::string m_clipFile;
  engine::AudioClipPtr m_clip;
  float m_volume = 1.0f;
};

}  // namespace yolkrise

#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/ref.hpp"
#include "ui/audio/audio_source_component.hpp"

namespace yolkrise {

/// One music source and one effect source for the maker's generic components (the click
/// sound of every UI control). Knows no settings: it plays what it is asked to.
class AudioManagerComponent final : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("AudioManagerComponent")
 public:
  /// Registers with `AudioFacade`.
  engine::Routine InitialiseComponent() override;

  void PlayMusic(const engine::AudioClipPtr& clip, bool loop, float volume);
  void PlayEffect(const engine::AudioClipPtr& clip, float volume);
  void StopMusic();

  AudioSourceComponent* BackgroundMusicSource() const { return m_music.Get(); }
  AudioSourceComponent* EffectSource() const { return m_effects.Get(); }

  template <class V>
  friend void Fields(V& v, AudioManagerComponent& c) {
    v("BackgroundMusicSource", c.m_music);
    v("EffectSource", c.m_effects);
  }

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<AudioSourceComponent> m_music;
  engine::Ref<AudioSourceComponent> m_effects;
};

/// The generic sound path; every call is dropped while no audio manager is registered.
class AudioFacade {
 public:
  static void Register(AudioManagerComponent* manager) { s_manager = engine::Ref<AudioManagerComponent>(manager); }
  static AudioManagerComponent* Manager() { return s_manager.Get(); }

  static void PlayMusic(const engine::AudioClipPtr& clip, bool loop, float volume) {
    if (auto* m = s_manager.Get()) m->PlayMusic(clip, loop, volume);
  }
  static void PlayEffect(const engine::AudioClipPtr& clip, float volume) {
    if (auto* m = s_manager.Get()) m->PlayEffect(clip, volume);
  }
  static void StopMusic() {
    if (auto* m = s_manager.Get()) m->StopMusic();
  }

 private:
  static inline engine::Ref<AudioManagerComponent> s_manager;
};

}  // namespace yolkrise

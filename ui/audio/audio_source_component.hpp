#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// The thin wrapper every audio class of the game plays through: one engine audio source
/// (set in scene data, else the one on the same object).
class AudioSourceComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("AudioSourceComponent")
 public:
  engine::AudioSource* Source() const;
  void SetSource(engine::AudioSource* source) { m_source = engine::Ref<engine::AudioSource>(source); }

  float Volume() const;
  bool IsLooping() const;
  /// The name of its current clip; empty without one.
  std::string ClipName() const;
  engine::AudioClipPtr Clip() const;
  bool IsPlaying() const;
  bool IsPaused() const;
  void SetLooping(bool loop);
  void SetVolume(float volume);
  void SetClip(engine::AudioClipPtr clip);
  void Play();
  void Stop();
  void Pause();
  void Unpause();
  /// The clip once at `volume` on top of what the source plays.
  void PlayOnce(const engine::AudioClipPtr& clip, float volume);

  template <class V>
  friend void Fields(V& v, AudioSourceComponent& c) {
    v("Source", c.m_source);
  }

 private:
  engine::Ref<engine::AudioSource> m_source;
};

}  // namespace yolkrise

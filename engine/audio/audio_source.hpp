#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/object/component.hpp"

namespace engine {

class AudioBackend;

/// Plays one clip at a time on a channel of its own: volume (0 to 1), loop, play from the
/// start, stop, pause and resume; `PlayOneShot` sounds a clip once on top without touching
/// the source's own clip. A paused source reads as not playing and as paused.
class AudioSource final : public Component {
  ENGINE_COMPONENT("AudioSource")
 public:
  const AudioClipPtr& Clip() const { return m_clip; }
  void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Playing its clip and not paused.
  bool IsPlaying() const;
  /// Paused part-way through its clip.
  bool IsPaused() const;
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

  template <class V>
  friend void Fields(V& v, AudioSource& s) {
    v("Volume", s.m_volume);
    v("Loop", s.m_loop);
  }

 protected:
  void OnDestroy() override;

 private:
  AudioBackend& Backend() const;
  int Channel() const;

  AudioClipPtr m_clip;
  float m_volume = 1.0f;
  bool m_loop = false;
  mutable int m_channel = -1;
};

}  // namespace engine

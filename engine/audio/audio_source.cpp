/*
 * Forwards a source's calls to the world's audio backend, on a channel opened by the first `Play`.
 * Until then the channel is -1: stopping or pausing does nothing and both state queries answer
 * false. Clip, loop and volume are kept here and handed over on each `Play`.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/vec.hpp"

namespace engine {

AudioBackend& AudioSource::Backend() const { return AudioSystem::Of(GetGameObject().GetWorld()).Backend(); }

int AudioSource::Channel() const {
  if (m_channel < 0) m_channel = Backend().OpenChannel();
  return m_channel;
}

void AudioSource::SetVolume(float volume) {
  m_volume = math::Clamp01(volume);
  if (m_channel >= 0) Backend().SetVolume(m_channel, m_volume);
}

void AudioSource::Play() { Backend().Play(Channel(), m_clip, m_loop, m_volume); }
void AudioSource::Stop() {
  if (m_channel >= 0) Backend().Stop(m_channel);
}
void AudioSource::Pause() {
  if (m_channel >= 0) Backend().Pause(m_channel);
}
void AudioSource::UnPause() {
  if (m_channel >= 0) Backend().Resume(m_channel);
}
bool AudioSource::IsPlaying() const { return m_channel >= 0 && Backend().IsPlaying(m_channel); }
bool AudioSource::IsPaused() const { return m_channel >= 0 && Backend().IsPaused(m_channel); }

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  // The product is clamped too: volume 0.5 with scale 3 gives 1.5, played at 1.
  Backend().PlayOnce(clip, math::Clamp01(m_volume * volumeScale));
}

void AudioSource::OnDestroy() {
  if (m_channel < 0) return;
  // Asks for the system directly because `Backend()` would install a new one in a world that has
  // none.
  if (auto* system = GetGameObject().GetWorld().GetSystem<AudioSystem>()) system->Backend().CloseChannel(m_channel);
  m_channel = -1;
}

}  // namespace engine

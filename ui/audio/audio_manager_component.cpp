/*
 * Plays one music track and separate effects for callers of AudioFacade, which forwards to this
 * component from InitialiseComponent until OnDestroy. A call whose source is not set does nothing.
 */
#include "ui/audio/audio_manager_component.hpp"

namespace yolkrise {

engine::Routine AudioManagerComponent::InitialiseComponent() {
  AudioFacade::Register(this);
  co_return;
}

void AudioManagerComponent::PlayMusic(const engine::AudioClipPtr& clip, bool loop, float volume) {
  AudioSourceComponent* music = m_music.Get();
  if (!music) return;
  music->SetLooping(loop);
  music->SetVolume(volume);
  // The clip is set before Play, so that Play starts the new one.
  music->SetClip(clip);
  music->Play();
}

void AudioManagerComponent::PlayEffect(const engine::AudioClipPtr& clip, float volume) {
  if (AudioSourceComponent* effects = m_effects.Get()) effects->PlayOnce(clip, volume);
}

void AudioManagerComponent::StopMusic() {
  if (AudioSourceComponent* music = m_music.Get()) music->Stop();
}

void AudioManagerComponent::OnDestroy() {
  // A manager registered later stays in place when this older one is destroyed.
  if (AudioFacade::Manager() == this) AudioFacade::Register(nullptr);
}

}  // namespace yolkrise

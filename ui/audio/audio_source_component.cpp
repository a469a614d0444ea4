/*
 * Forwards playback calls to one engine audio source, which is looked up anew on every call.
 * Without a source the setters and playback calls do nothing, and the getters answer 0, false, an
 * empty name or null.
 */
#include "ui/audio/audio_source_component.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

// A source set by field or by SetSource wins over the one on the same object. The fallback is not
// stored, so a source added to the object later is found at the next call.
engine::AudioSource* AudioSourceComponent::Source() const {
  if (auto* source = m_source.Get()) return source;
  return GetComponent<engine::AudioSource>();
}

// A result of 0 can mean a silent source or no source at all.
float AudioSourceComponent::Volume() const { return Source() ? Source()->Volume() : 0.0f; }
bool AudioSourceComponent::IsLooping() const { return Source() && Source()->Loop(); }
std::string AudioSourceComponent::ClipName() const {
  const auto* source = Source();
  return source && source->Clip() ? source->Clip()->Name() : std::string();
}
engine::AudioClipPtr AudioSourceComponent::Clip() const { return Source() ? Source()->Clip() : nullptr; }
bool AudioSourceComponent::IsPlaying() const { return Source() && Source()->IsPlaying(); }
bool AudioSourceComponent::IsPaused() const { return Source() && Source()->IsPaused(); }

void AudioSourceComponent::SetLooping(bool loop) {
  if (auto* s = Source()) s->SetLoop(loop);
}
void AudioSourceComponent::SetVolume(float volume) {
  if (auto* s = Source()) s->SetVolume(volume);
}
void AudioSourceComponent::SetClip(engine::AudioClipPtr clip) {
  if (auto* s = Source()) s->SetClip(std::move(clip));
}
void AudioSourceComponent::Play() {
  if (auto* s = Source()) s->Play();
}
void AudioSourceComponent::Stop() {
  if (auto* s = Source()) s->Stop();
}
void AudioSourceComponent::Pause() {
  if (auto* s = Source()) s->Pause();
}
void AudioSourceComponent::Unpause() {
  if (auto* s = Source()) s->UnPause();
}
void AudioSourceComponent::PlayOnce(const engine::AudioClipPtr& clip, float volume) {
  // The volume goes with this one clip; the source's own volume setting is not touched here.
  if (auto* s = Source()) s->PlayOneShot(clip, volume);
}

}  // namespace yolkrise

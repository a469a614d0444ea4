/*
 * Simulates playback with a small state record per channel instead of a device. `Play` resets the
 * record and marks it playing if the clip can sound, and `Advance` moves the position on until the
 * clip ends or wraps. Calls on a channel that was never opened or is already closed are ignored,
 * and queries on it answer false or 0. One-shots leave a journal entry but take no channel, so
 * they have no position or end.
 */
#include "engine/audio/silent_audio_backend.hpp"

#include <cmath>


namespace engine {

int SilentAudioBackend::OpenChannel() {
  m_channels[m_next] = {};
  return m_next++;
}

void SilentAudioBackend::CloseChannel(int channel) { m_channels.erase(channel); }

void SilentAudioBackend::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
  const auto it = m_channels.find(channel);
  if (it == m_channels.end()) return;
  Channel& c = it->second;
  // Replaces the whole record first, so a clip that cannot play still ends the previous one and
  // clears its pause.
  c = Channel{clip, loop, false, false, volume, 0.0};
  // Clips without length stop here, so `Advance` can rely on a playing channel having a clip of
  // positive length, which its `fmod` needs.
  if (!clip || !clip->IsReadable() || clip->Length() <= 0.0) return;
  c.playing = true;
  m_journal.push_back("play " + clip->Name());
}

void SilentAudioBackend::Stop(int channel) {
  if (const auto it = m_channels.find(channel); it != m_channels.end()) {
    it->second.playing = false;
    it->second.paused = false;
    it->second.position = 0.0;
  }
}

void SilentAudioBackend::Pause(int channel) {
  // A stopped channel cannot be paused, so a later `Play` or `IsPaused` never meets a stale pause.
  if (const auto it = m_channels.find(channel); it != m_channels.end() && it->second.playing) it->second.paused = true;
}

void SilentAudioBackend::Resume(int channel) {
  if (const auto it = m_channels.find(channel); it != m_channels.end()) it->second.paused = false;
}

void SilentAudioBackend::SetVolume(int channel, float volume) {
  if (const auto it = m_channels.find(channel); it != m_channels.end()) it->second.volume = volume;
}

bool SilentAudioBackend::IsPlaying(int channel) const {
  const auto it = m_channels.find(channel);
  return it != m_channels.end() && it->second.playing && !it->second.paused;
}

bool SilentAudioBackend::IsPaused(int channel) const {
  const auto it = m_channels.find(channel);
  return it != m_channels.end() && it->second.playing && it->second.paused;
}

void SilentAudioBackend::PlayOnce(const AudioClipPtr& clip, float) {
  if (clip && clip->IsReadable()) m_journal.push_back("once " + clip->Name());
}

void SilentAudioBackend::Advance(double seconds) {
  for (auto& [id, c] : m_channels) {
    if (!c.playing || c.paused) continue;
    c.position += seconds;
    if (c.position < c.clip->Length()) continue;
    if (c.loop) {
      // Carries the overshoot into the next round, even across several loops: a 2 s clip at 1.9 s
      // moved on by 0.3 s continues at 0.2 s.
      c.position = std::fmod(c.position, c.clip->Length());
    } else {
      c.playing = false;
      c.position = 0.0;
    }
  }
}

double SilentAudioBackend::Position(int channel) const {
  const auto it = m_channels.find(channel);
  return it == m_channels.end() ? 0.0 : it->second.position;
}

float SilentAudioBackend::Volume(int channel) const {
  const auto it = m_channels.find(channel);
  return it == m_channels.end() ? 0.0f : it->second.volume;
}

}  // namespace engine

/*
 * Maps the backend's channels straight onto SDL_mixer's channel numbers. The low numbers are
 * reserved for sources, which name their channel on each call, and the ones above are left for
 * one-shots, where the mixer picks a free one. Both kinds of playback take their decoded sound
 * from one cache keyed by file path.
 */
#include "engine/audio/mixer_audio_backend.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/log/log.hpp"

namespace engine {

namespace {
// Scales 0..1 to the mixer's 0..128 and rounds to nearest, so 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Create() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No audio device; sounds stay silent (") + SDL_GetError() + ")");
    return nullptr;
  }
  auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
  // Sets up the spare channels at once, so one-shots can sound before any source has opened a
  // channel.
  backend->Reserve();
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Order matters: playback stops before the chunks it reads are freed, and they are freed before
  // the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : m_chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Reserve() {
  // With 2 sources there are 18 channels: 0 and 1 are reserved, 2 to 17 are spare.
  Mix_AllocateChannels(m_reserved + kSpareChannels);
  Mix_ReserveChannels(m_reserved);
}

int MixerAudioBackend::OpenChannel() {
  const int channel = m_reserved++;
  Reserve();
  return channel;
}

void MixerAudioBackend::CloseChannel(int channel) { Mix_HaltChannel(channel); }

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClipPtr& clip) {
  if (!clip || !clip->IsReadable()) return nullptr;
  const std::string file = clip->File().string();
  auto [it, added] = m_chunks.try_emplace(file, nullptr);
  // A failed load stays in the map as null, so a broken file is tried and logged once rather than
  // on every play.
  if (added) {
    it->second = Mix_LoadWAV(file.c_str());
    if (!it->second) Log::Error("Audio clip cannot be read: " + file + " (" + Mix_GetError() + ")");
  }
  return it->second;
}

void MixerAudioBackend::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
  // Halting comes before the lookup, so playing a null or unreadable clip still silences the
  // previous one.
  Mix_HaltChannel(channel);
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(int channel) { Mix_HaltChannel(channel); }
void MixerAudioBackend::Pause(int channel) { Mix_Pause(channel); }
void MixerAudioBackend::Resume(int channel) { Mix_Resume(channel); }
void MixerAudioBackend::SetVolume(int channel, float volume) { Mix_Volume(channel, MixVolume(volume)); }
// The mixer counts a paused channel as playing, so both queries are needed to tell the two states
// apart.
bool MixerAudioBackend::IsPlaying(int channel) const { return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0; }
bool MixerAudioBackend::IsPaused(int channel) const { return Mix_Playing(channel) != 0 && Mix_Paused(channel) != 0; }

void MixerAudioBackend::PlayOnce(const AudioClipPtr& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // Channel -1 asks for any free unreserved channel; when all are busy the result is -1 and the
  // one-shot is dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // A mixer channel keeps its last volume, so it is set again for each one-shot.
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine

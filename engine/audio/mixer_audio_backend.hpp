#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace engine {

/// Plays through SDL_mixer: each source a reserved mixer channel of its own, one-shots on
/// the spare channels above them. Each file is decoded once and kept while the backend lives.
class MixerAudioBackend final : public AudioBackend {
 public:
  /// Null when no audio device can be opened (logged).
  static std::unique_ptr<MixerAudioBackend> Create();
  ~MixerAudioBackend() override;

  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClipPtr& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  bool IsPaused(int channel) const override;
  void PlayOnce(const AudioClipPtr& clip, float volume) override;

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* Chunk(const AudioClipPtr& clip);
  void Reserve();

  static constexpr int kSpareChannels = 16;
  int m_reserved = 0;
  std::map<std::string, Mix_Chunk*> m_chunks;
};

}  // namespace engine

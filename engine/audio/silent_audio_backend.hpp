#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

/// Plays nothing aloud: it keeps each channel's clip and position and moves playing clips on
/// by the frame time, so a clip that does not loop ends after its length, as it would on a
/// device. Every start is noted in a journal ("play <clip>", "once <clip>"), which the
/// headless runs and tests read.
class SilentAudioBackend final : public AudioBackend {
 public:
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
  void Advance(double seconds) override;

  const std::vector<std::string>& Journal() const { return m_journal; }
  /// Seconds into the channel's clip.
  double Position(int channel) const;
  float Volume(int channel) const;

 private:
  struct Channel {
    AudioClipPtr clip;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float volume = 1.0f;
    double position = 0.0;
  };
  std::map<int, Channel> m_channels;
  int m_next = 0;
  std::vector<std::string> m_journal;
};

}  // namespace engine

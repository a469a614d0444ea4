#pragma once

#include "engine/audio/audio_clip.hpp"

namespace engine {

/// Plays clips on channels, one channel a source, so that any number of sources (two music
/// tracks among them) sound at once; one-shots play on spare channels on top.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// A channel of its own for a source.
  virtual int OpenChannel() = 0;
  virtual void CloseChannel(int channel) = 0;

  /// Starts the clip from its beginning.
  virtual void Play(int channel, const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  /// Playing and not paused; paused part-way.
  virtual bool IsPlaying(int channel) const = 0;
  virtual bool IsPaused(int channel) const = 0;
  /// Plays the clip once on a spare channel.
  virtual void PlayOnce(const AudioClipPtr& clip, float volume) = 0;
  /// Moves playback on by the frame's time (backends that keep their own clock).
  virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine

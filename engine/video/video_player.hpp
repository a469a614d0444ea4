#pragma once

#include <string>

#include "engine/object/component.hpp"

namespace engine {

/// A recorded or shipped video, named by its file.
struct VideoClip {
  std::string File;
};

/// The engine's video player. The desktop build has no video decoding: the player keeps the
/// clip or address it is given and whether it plays, and shows nothing.
class VideoPlayer final : public Component {
  ENGINE_COMPONENT("VideoPlayer")
 public:
  const VideoClip& Clip() const { return m_clip; }
  void SetClip(VideoClip clip) { m_clip = std::move(clip); }
  /// A file to stream instead of the clip (a downloaded preview).
  const std::string& Url() const { return m_url; }
  void SetUrl(std::string url) { m_url = std::move(url); }
  bool IsLooping() const { return m_looping; }
  void SetLooping(bool looping) { m_looping = looping; }
  /// Playing shows no frames here; the state is kept for whoever asks.
  void Play() { m_playing = true; }
  void Stop() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }

  template <class V>
  friend void Fields(V& v, VideoPlayer& p) {
    v("Clip", p.m_clip.File);
  }

 private:
  VideoClip m_clip;
  std::string m_url;
  bool m_looping = false;
  bool m_playing = false;
};

}  // namespace engine

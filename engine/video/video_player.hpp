#pragma once

#include <string>

#include "engine/object/component.hpp"

namespace engine {

/// A recorded or shipped video, named by its file.
struct VideoClip {
  std::string File;
};

/// The engine's video player. The desktop build has no video decoding: the player keeps the
/// clip it is given and plays nothing.
class VideoPlayer final : public Component {
  ENGINE_COMPONENT("VideoPlayer")
 public:
  const VideoClip& Clip() const { return m_clip; }
  void SetClip(VideoClip clip) { m_clip = std::move(clip); }

  template <class V>
  friend void Fields(V& v, VideoPlayer& p) {
    v("Clip", p.m_clip.File);
  }

 private:
  VideoClip m_clip;
};

}  // namespace engine

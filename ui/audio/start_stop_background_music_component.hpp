#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"

namespace yolkrise {

/// Starts a music clip through `AudioFacade` when its object is enabled, and stops the
/// music when it is disabled if so set.
class StartStopBackgroundMusicComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("StartStopBackgroundMusicComponent")
 public:
  template <class V>
  friend void Fields(V& v, StartStopBackgroundMusicComponent& c) {
    v("Clip", c.m_clipFile);
    v("Volume", c.m_volume);
    v("IsLooping", c.m_isLooping);
    v("PlayOnEnable", c.m_playOnEnable);
    v("StopOnDisable", c.m_stopOnDisable);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_clipFile;
  engine::AudioClipPtr m_clip;
  float m_volume = 1.0f;
  bool m_isLooping = true;
  bool m_playOnEnable = true;
  bool m_stopOnDisable = false;
};

}  // namespace yolkrise

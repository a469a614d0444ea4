/*
 * Loads its clip on waking, then starts it on enable and stops music on disable, each behind its
 * own switch.
 */
#include "ui/audio/start_stop_background_music_component.hpp"

#include "ui/audio/audio_manager_component.hpp"
#include "ui/audio/streaming_clip.hpp"

namespace yolkrise {

void StartStopBackgroundMusicComponent::Awake() { m_clip = LoadStreamingClip(m_clipFile); }

void StartStopBackgroundMusicComponent::OnEnable() {
  if (m_playOnEnable) AudioFacade::PlayMusic(m_clip, m_isLooping, m_volume);
}

void StartStopBackgroundMusicComponent::OnDisable() {
  // Stops whatever the audio manager's music source is playing, even if another component started
  // it.
  if (m_stopOnDisable) AudioFacade::StopMusic();
}

}  // namespace yolkrise

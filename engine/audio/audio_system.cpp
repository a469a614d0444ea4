/*
 * Gives a world its audio system on first demand and passes the frame time on to the backend.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/audio/silent_audio_backend.hpp"
#include "engine/loop/world.hpp"

namespace engine {

AudioSystem::AudioSystem(Time& time, std::unique_ptr<AudioBackend> backend)
    : m_time(time), m_backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* existing = world.GetSystem<AudioSystem>()) return *existing;
  return Install(world, nullptr);
}

AudioSystem& AudioSystem::Install(World& world, std::unique_ptr<AudioBackend> backend) {
  // The system keeps a reference to the world's clock, not a copy.
  return world.AddSystem<AudioSystem>(world.GetTime(), std::move(backend));
}

// Sound is not slowed by the game's time scale.
void AudioSystem::OnPostUpdate() { m_backend->Advance(m_time.UnscaledDeltaTime()); }

}  // namespace engine

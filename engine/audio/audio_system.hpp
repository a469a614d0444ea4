#pragma once

#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/loop/system.hpp"

namespace engine {

class World;
class Time;

/// Owns the audio backend and moves its clock on after each frame's update. The window
/// build installs SDL_mixer's; a world without one gets the silent backend the first time
/// a source needs it.
class AudioSystem final : public System {
 public:
  AudioSystem(Time& time, std::unique_ptr<AudioBackend> backend);

  /// The world's system, made with the silent backend when it has none.
  static AudioSystem& Of(World& world);
  /// Installs a system with this backend (the silent one when null).
  static AudioSystem& Install(World& world, std::unique_ptr<AudioBackend> backend);

  AudioBackend& Backend() { return *m_backend; }
  void OnPostUpdate() override;

 private:
  Time& m_time;
  std::unique_ptr<AudioBackend> m_backend;
};

}  // namespace engine

#pragma once

namespace yolkrise {

class ParticlesComponent;

/// The game flow's view of the loaded scene's manager (each scene manager registers itself
/// when it is created).
class IGameScene {
 public:
  virtual ~IGameScene() = default;
  /// The scene manager's own reaction to the start of a game.
  virtual void HandleStartButtonPressed() = 0;
  /// The scene's speed particles, when it has them.
  virtual ParticlesComponent* SpeedParticles() const { return nullptr; }
};

}  // namespace yolkrise

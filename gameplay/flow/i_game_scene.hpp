#pragma once

#include "gameplay/facades/notification_destination.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

class BaseUIController;
class ParticlesComponent;
class TransitionUIController;

/// The game flow's view of the loaded scene's manager (each scene manager registers itself
/// when it is created). A scene without a screen or object answers none for it.
class IGameScene {
 public:
  virtual ~IGameScene() = default;

  virtual BaseUIController* TitleScreenUIController() const { return nullptr; }
  virtual BaseUIController* LeaderboardUIController() const { return nullptr; }
  virtual BaseUIController* PlayerSkinUIController() const { return nullptr; }
  virtual BaseUIController* GameplayUIController() const { return nullptr; }
  virtual BaseUIController* GameOverUIController() const { return nullptr; }
  virtual BaseUIController* LevelEndUIController() const { return nullptr; }
  virtual BaseUIController* LevelEndUIMini() const { return nullptr; }
  virtual engine::GameObject* LevelGeneratorObject() const { return nullptr; }
  virtual BaseUIController* ShareUIController() const { return nullptr; }
  virtual TransitionUIController* GetTransitionUIController() const { return nullptr; }
  /// The scene's speed particles, when it has them.
  virtual ParticlesComponent* SpeedParticles() const { return nullptr; }
  virtual engine::GameObject* LoadingUI() const { return nullptr; }
  /// The screen last switched to by `SwapUI`.
  virtual BaseUIController* CurrentUIController() const { return nullptr; }
  virtual BaseUIController* InteriorRoomsUIController() const { return nullptr; }

  /// The scene's own reaction to the bird's death (a challenge scene decides the game over).
  virtual void HandlePlayerDeath() {}
  /// A won challenge: the scene's rescue cage at the level end opens.
  virtual void StartLevelEndCageAnimation() {}
  /// The scene's own reaction to an opened remote notification.
  virtual void HandleNotificationDestination(NotificationDestination /*destination*/) {}
  /// The scene manager's own reaction to the start of a game.
  virtual void HandleStartButtonPressed() = 0;
};

}  // namespace yolkrise

#pragma once

namespace yolkrise {

/// Reset in place when the game flow starts a reset reload of the level, before the scene is left.
class IResetBeforeSceneReload {
 public:
  virtual ~IResetBeforeSceneReload() = default;
  virtual void ResetBeforeSceneReload() = 0;
};

/// Reset in place when a level scene ("GameScene", "MiniGameScene") has loaded.
class IResetAfterSceneReload {
 public:
  virtual ~IResetAfterSceneReload() = default;
  virtual void ResetAfterSceneReload() = 0;
};

/// Reset in place when the bird has been revived.
class IResetAfterRevive {
 public:
  virtual ~IResetAfterRevive() = default;
  virtual void ResetAfterReviveCompleted() = 0;
};

}  // namespace yolkrise

#pragma once

#include "engine/math/vec.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

/// What the egg-lay assist needs of the bird.
class IEggLayAssistHandler {
 public:
  virtual ~IEggLayAssistHandler() = default;
  /// Game time of the player's last egg, in seconds.
  virtual float LastTimeEggWasLaid() const = 0;
  virtual float EggLayAssistWindow() const = 0;
  virtual float EggLayAssistReset() const = 0;
  virtual bool IsEggLayAssistEnabled() const = 0;
  /// Lays an egg at once; an empty handle when no egg could be laid now.
  virtual engine::RoutineHandle SpawnEgg() = 0;
  virtual engine::RoutineHandle StartAssistRoutine(engine::Routine routine) = 0;
};

/// Forgives a late tap: when the bird runs into terrain from the side shortly after the
/// player laid an egg, one more egg is laid at once so that the bird clears the obstacle;
/// then the assist cools down.
class EggLayAssist {
 public:
  static constexpr float kDefaultWindow = 0.25f;
  static constexpr float kDefaultReset = 1.0f;

  void Init(IEggLayAssistHandler* handler) {
    m_isReady = true;
    m_handler = handler;
  }
  void Deinit() { m_handler = nullptr; }
  bool IsReady() const { return m_isReady; }

  /// Lays the assisted egg when the assist is on, ready, within its window after the last
  /// egg, with room above the bird and ahead of it, and the assist point in view.
  bool Assist(engine::Vec3 birdPosition);

 private:
  bool IsAssistPositionVisible(engine::Vec3 birdPosition) const;
  engine::Routine CooldownRoutine(float seconds);

  IEggLayAssistHandler* m_handler = nullptr;
  bool m_isReady = true;
};

}  // namespace yolkrise

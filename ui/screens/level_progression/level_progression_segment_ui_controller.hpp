#pragma once

#include <cstdint>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"

namespace yolkrise {

/// A level's place in the progression display.
enum class SegmentState : std::int32_t { Complete = 0, Current = 1, Pending = 2 };

/// One level's cell of the progression display: its state colour, the player icon on the
/// current level, the gift icon on a mini-game level, and the steps that move the icon in
/// when a level or a world was won.
class LevelProgressionSegmentUIController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelProgressionSegmentUIController")
 public:
  static constexpr float LEVEL_TRANSITION_DURATION = 0.5f;
  static constexpr float kWorldTransitionDuration = 0.5f;
  static constexpr float kEndLevelStartOffset = -30.0f;
  static constexpr float kWorldTransitionOffset = 55.0f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseHalfCycle = 0.3f;

  bool IsMiniGame() const { return m_isMiniGame; }
  void SetIsMiniGame(bool miniGame);
  bool IsCurrentLevel() const { return m_isCurrentLevel; }
  void SetIsCurrentLevel(bool current);
  SegmentState State() const { return static_cast<SegmentState>(m_state); }
  void SetState(SegmentState state);
  /// The player icon's home: where the gift icon stands in the template.
  engine::Vec2 AnchorPosition() const { return m_anchorPosition; }

  /// Pulses the cell while it is the current one.
  void StartAnimation();
  void StopAnimation();
  /// The player icon waits left of its home and the cell shows pending, for the level step.
  void SetupForEndLevelAnimation();
  /// The icon slides home, then the cell turns to the current colour.
  void AnimateLevelTransition();
  /// The icon slides off to the right, towards the next world.
  void AnimateWorldTransition();
  bool IsTransitionRunning() const;

  template <class V>
  friend void Fields(V& v, LevelProgressionSegmentUIController& c) {
    v("_IsMiniGame", c.m_isMiniGame);
    v("_IsCurrentLevel", c.m_isCurrentLevel);
    v("_State", c.m_state);
    v("_CompleteColor", c.m_completeColor);
    v("_CurrentColor", c.m_currentColor);
    v("_PendingColor", c.m_pendingColor);
    v("_PlayerIconGraphic", c.m_playerIcon);
    v("_GiftIconGraphic", c.m_giftIcon);
    v("_BackgroundGraphic", c.m_background);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine LevelTransition();
  engine::Routine WorldTransition();
  void StartTransition(engine::Routine routine);
  void MoveIconTo(engine::Vec2 target, float duration);
  engine::Color ColorOf(SegmentState state) const;

  bool m_isMiniGame = false;
  bool m_isCurrentLevel = false;
  std::int32_t m_state = static_cast<std::int32_t>(SegmentState::Pending);
  engine::Color m_completeColor{0.976f, 0.408f, 0.0f, 1.0f};
  engine::Color m_currentColor{1.0f, 0.796f, 0.075f, 1.0f};
  engine::Color m_pendingColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<engine::ui::Image> m_playerIcon;
  engine::Ref<engine::ui::Image> m_giftIcon;
  engine::Ref<engine::ui::Image> m_background;
  engine::Vec2 m_anchorPosition{};
  engine::RoutineHandle m_transition;
};

}  // namespace yolkrise

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "ui/screens/level_progression/level_progression_segment_ui_controller.hpp"

namespace yolkrise {

class IWorldPack;

/// The row of the current world's levels: one segment per level, the player icon on the
/// current one, gifts on mini-game levels, and the pictures of this world and the next. The
/// title shows it at rest; the level ends show it with the one-step advance.
///
/// A world with more levels than the row has segments shows the first ones only; its
/// current level, when it falls beyond them, has no segment and nothing animates. The
/// segment an advance plays on is chosen afresh at every showing, so an earlier showing's
/// segment never plays again.
class LevelProgressionUIController final : public BaseUIController {
  ENGINE_COMPONENT("LevelProgressionUIController")
 public:
  static constexpr float kFadeOutDuration = 3.0f;

  /// One frame later, the row of the current level with the current segment pulsing;
  /// nothing once every level is finished.
  void SetupForTitleScreen();
  /// The row after a win: at once, whether the win completed its world (then the world
  /// shows complete); a frame later, otherwise, the next level's row ready for its step.
  void SetupForEndLevel();
  /// Plays the step of the segment chosen by `SetupForEndLevel`; nothing without one.
  void AnimateCurrentSegmentProgress();
  /// Shows or hides the display; hiding with `fadeOut` fades it out after the delay first.
  void SetActive(bool visible, bool fadeOut);

  bool IsNextWorldTransition() const { return m_isNextWorldTransition; }
  LevelProgressionSegmentUIController* CurrentSegment() const { return m_currentSegment.Get(); }
  const std::vector<engine::Ref<LevelProgressionSegmentUIController>>& Segments() const { return m_segments; }

  template <class V>
  friend void Fields(V& v, LevelProgressionUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_MainCanvas", c.m_mainCanvas);
    v("_MainCanvasGroup", c.m_mainCanvasGroup);
    v("_CurrentWorldPreview", c.m_currentWorldPreview);
    v("_NextWorldPreview", c.m_nextWorldPreview);
    v("_FadeOutDelay", c.m_fadeOutDelay);
    v("_Segments", c.m_segments);
  }

 private:
  using SegmentAction = std::function<void(LevelProgressionSegmentUIController&)>;

  engine::Routine TitleScreenSetup();
  engine::Routine EndLevelSetup();
  /// Lays the row out for the level; the action runs on every segment of the world.
  void LayoutSegments(std::int32_t level, const SegmentAction& action);
  /// The played level was its world's last: the world all complete, the icon on its end.
  bool SetupForCompletedWorld();
  /// Segments for the first `count` levels of the world starting at `blockStart`; the rest
  /// hidden. Answers how many there were room for.
  std::size_t ShowWorldSegments(std::int32_t count, std::int32_t blockStart);
  void ShowPreviews(const IWorldPack* current, const IWorldPack* next);

  engine::Ref<engine::GameObject> m_mainCanvas;
  engine::Ref<engine::ui::CanvasGroup> m_mainCanvasGroup;
  engine::Ref<engine::ui::Image> m_currentWorldPreview;
  engine::Ref<engine::ui::Image> m_nextWorldPreview;
  float m_fadeOutDelay = 0.3f;
  std::vector<engine::Ref<LevelProgressionSegmentUIController>> m_segments;
  engine::Ref<LevelProgressionSegmentUIController> m_currentSegment;
  bool m_isNextWorldTransition = false;
  engine::RoutineHandle m_setup;
};

}  // namespace yolkrise

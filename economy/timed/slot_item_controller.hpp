#pragma once

#include <string>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace yolkrise {

/// One icon of a slot-machine row. While rolling it moves down on every physics step and
/// wraps from the bottom of the row to its top; the result item stops the row when it
/// reaches the payline after the roll time. Positions are the row's local units.
class SlotItemController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SlotItemController")
 public:
  static constexpr float kRollingSpeed = 8.0f;
  static constexpr float kWrapToY = 250.0f;
  /// The shortest column an item wraps around: from -550 back up to 250.
  static constexpr float kMinimumWrapLength = 800.0f;
  static constexpr float kPaylineY = -50.0f;
  static constexpr float kStopBounceOffset = 10.0f;
  static constexpr double kBounceStepSeconds = 0.1;
  static constexpr float kEnlargedSize = 85.0f;
  /// Local units per scene unit: speeds are in scene units, positions in the row's units.
  static constexpr float kLocalUnitsPerSceneUnit = 100.0f;

  vantrel::runtime::Event<>& SlotItemStoppedForResultEvent() { return m_stoppedForResult; }

  void SetSlotItemIconSprite(const engine::Sprite& sprite);
  void EnlargeSlotItem();
  void StartRoll() { Speed = kRollingSpeed; }
  /// Settles on the payline (the result) or on `EndPosition` with a small bounce.
  void StopRoll();
  /// The result item, once it may show the result, stops when it reaches the payline.
  void AttemptToStopRollForResult();

  engine::Vec2 LocalPosition() const;
  void SetLocalPosition(engine::Vec2 position);

  std::string SlotItemID;
  bool ShouldShowResult = false;
  bool IsResult = false;
  engine::Vec2 EndPosition{};
  float Speed = 0.0f;
  /// How far an item jumps back up when it leaves the bottom: its row's length, so that the
  /// icons of a long row keep their spacing instead of piling up at the top.
  float WrapLength = kMinimumWrapLength;

  template <class V>
  friend void Fields(V& v, SlotItemController& c) {
    v("_SlotItemIcon", c.m_icon);
    v("_SlotItemRectTransform", c.m_rect);
  }

 protected:
  void FixedUpdate() override;
  void OnDisable() override { StopRoutine(m_stop); }

 private:
  engine::Routine HandleRollStop();

  engine::Ref<engine::ui::Image> m_icon;
  engine::Ref<engine::ui::RectTransform> m_rect;
  vantrel::runtime::Event<> m_stoppedForResult;
  engine::RoutineHandle m_stop;
};

}  // namespace yolkrise

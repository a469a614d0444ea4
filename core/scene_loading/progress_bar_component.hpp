#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

/// A bar showing a progress from 0 to 1: its fill object is stretched along x to the
/// progress (give the fill's sprite a left pivot so the bar grows from the left).
class ProgressBarComponent : public VantrelBehaviour {
  ENGINE_COMPONENT("ProgressBarComponent")
 public:
  float Progress() const { return m_progress; }
  /// Clamped to 0..1.
  void SetProgress(float progress);

  template <class V>
  friend void Fields(V& v, ProgressBarComponent& c) {
    v("_Fill", c.m_fill);
  }

 private:
  engine::Ref<engine::GameObject> m_fill;  // "_Fill"
  float m_progress = 0.0f;
};

}  // namespace vantrel::runtime

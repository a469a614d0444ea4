#pragma once

#include "engine/object/component.hpp"

namespace engine::ui {

/// Clips everything below its object (drawing and pointer hits) to the object's rectangle;
/// a scroll view's viewport carries one.
class RectMask final : public Component {
  ENGINE_COMPONENT("RectMask")
 public:
  template <class V>
  friend void Fields(V&, RectMask&) {}
};

}  // namespace engine::ui

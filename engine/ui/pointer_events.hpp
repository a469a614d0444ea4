#pragma once

#include "engine/math/vec.hpp"

namespace engine::ui {

/// Where a finger (or the mouse) is, in screen pixels from the bottom-left.
struct PointerEventData {
  int fingerId = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  Vec2 delta{};
};

/// Components that take part in pointer handling implement these beside `Component`; the
/// event system finds them on the object hit, or the nearest ancestor that has one.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// A click: press and release on the same element.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace engine::ui

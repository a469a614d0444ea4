#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/vec.hpp"

namespace engine::ui {

/// A turn of the screen plane: where a rotated UI element, and everything below it, is drawn
/// from where its layout places it. Layout stays upright; the turn carries the drawn corners
/// onwards and a touch back, so hit tests follow the picture. Turns compose, so a rotated
/// element inside a rotated one turns by both.
struct UiTurn {
  float cos = 1.0f;
  float sin = 0.0f;
  Vec2 shift{};  // drawn = rotation * laid out + shift

  /// A turn by `degrees` (counter-clockwise) about a screen point.
  static UiTurn About(Vec2 centre, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    UiTurn turn{std::cos(radians), std::sin(radians), {}};
    const Vec2 moved = turn.Rotate(centre);
    turn.shift = {centre.x - moved.x, centre.y - moved.y};
    return turn;
  }

  Vec2 Apply(Vec2 p) const {
    const Vec2 r = Rotate(p);
    return {r.x + shift.x, r.y + shift.y};
  }
  Vec2 Undo(Vec2 p) const {
    const float x = p.x - shift.x, y = p.y - shift.y;
    return {cos * x + sin * y, -sin * x + cos * y};
  }
  /// This turn followed by `outer`.
  UiTurn Then(const UiTurn& outer) const {
    const Vec2 s = outer.Apply(shift);
    return {outer.cos * cos - outer.sin * sin, outer.sin * cos + outer.cos * sin, s};
  }
  bool IsNone() const { return sin == 0.0f && cos == 1.0f && shift.x == 0.0f && shift.y == 0.0f; }

 private:
  Vec2 Rotate(Vec2 p) const { return {cos * p.x - sin * p.y, sin * p.x + cos * p.y}; }
};

}  // namespace engine::ui

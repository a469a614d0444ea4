#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/math/vec.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

// The value between a and b at eased progress t; t may leave 0..1 for overshooting eases.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
/// Integers follow the float path and drop the fraction (rounding toward zero), so a count
/// from 0 to 10 shows 9 until the very end.
inline int TweenLerp(int a, int b, float t) {
  return static_cast<int>(static_cast<double>(a) + (static_cast<double>(b) - a) * static_cast<double>(t));
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
concept Tweenable = requires(T a, T b, float t) {
  { TweenLerp(a, b, t) } -> std::same_as<T>;
};

/// Moves a value, read and written through a getter and a setter, from the value it has when
/// the tween starts to an end value.
template <Tweenable T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter get, Setter set, T end, float duration)
      : Tween(duration, kDefaultEase), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

  T StartValue() const { return m_start; }
  T EndValue() const { return m_end; }

 protected:
  void CaptureStart() override {
    if (TargetAlive() && m_get) m_start = m_get();
  }
  void ApplyLocal(double local, double /*previous*/, bool /*callbacks*/) override {
    if (TargetAlive() && m_set) m_set(TweenLerp(m_start, m_end, Progress(local)));
  }

 private:
  Getter m_get;
  Setter m_set;
  T m_start{};
  T m_end;
};

}  // namespace engine

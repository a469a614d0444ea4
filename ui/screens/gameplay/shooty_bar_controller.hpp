#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/tween/tween_handle.hpp"
#include "gameplay/player/shooty_bar_utility.hpp"
#include "ui/components/progress_slider.hpp"

namespace yolkrise {

/// The fever countdown bar: switched on when fever mode starts, it runs its slider down
/// from the configured fever duration to 0 and switches itself off at the end. Switching it
/// on while it runs changes nothing; switching it off stops the countdown, so a later start
/// counts the full duration again and no earlier countdown can switch it off.
class ShootyBarController final : public vantrel::runtime::VantrelBehaviour, public IShootyBar {
  ENGINE_COMPONENT("ShootyBarController")
 public:
  /// Until the first reset.
  static constexpr float kDefaultBarDuration = 5.0f;

  void SetBarActive(bool active) override;
  bool IsBarActive() const;
  float BarDuration() const { return m_barDuration; }

  template <class V>
  friend void Fields(V& v, ShootyBarController& c) {
    v("_Canvas", c.m_canvas);
    v("_ProgressSlider", c.m_progressSlider);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// The bar's duration from the configuration; the slider full.
  void ResetBar();
  void StopCountdown();

  engine::Ref<engine::GameObject> m_canvas;
  engine::Ref<ProgressSlider> m_progressSlider;
  float m_barDuration = kDefaultBarDuration;
  engine::TweenHandle m_countdown;
};

}  // namespace yolkrise

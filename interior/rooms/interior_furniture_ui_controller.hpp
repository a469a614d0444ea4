#pragma once
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/components/rich_text_component_3d.hpp"

#include <cstdint>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

/// The small badge over the furniture being built: "2/5" and a bar filled to the share of
/// steps bought; after the last step it bursts and goes.
class InteriorFurnitureUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("InteriorFurnitureUIController")
 public:
  static constexpr float FURNITURE_PROGRESS_ANIM_DURATION = 0.3f;
  static constexpr float kExplodeSeconds = 0.2f;
  static constexpr float kFadeOutSeconds = 0.72f;

  void SetCurrentUpgrade(std::int32_t value, bool animate);
  void SetMaxUpgrade(std::int32_t value);
  void AnimateExplode();
  engine::Routine AnimateExplodeSequence();

  std::int32_t CurrentProgress() const { return m_currentProgress; }
  std::int32_t MaxProgress() const { return m_maxProgress; }
  /// The share of the bar filled now (0 while the maximum is 0 or less).
  float FillAmount() const { return m_fillAmount; }
  float TargetFill() const;

  template <class V>
  friend void Fields(V& v, InteriorFurnitureUIController& c) {
    v("_CurrentProgress", c.m_currentProgress);
    v("_MaxProgress", c.m_maxProgress);
    v("_ProgressText", c.m_progressText);
    v("_ProgressFiller", c.m_progressFiller);
    v("_CircleImage", c.m_circleImage);
    v("_ExplodeAnimator", c.m_explodeAnimator);
  }

 protected:
  void OnDestroy() override;

 private:
  void RefreshProgress();
  void AnimateProgress();
  void ShowText();
  void ApplyFill(float amount);
  engine::Routine FillRoutine(float from, float to);

  std::int32_t m_currentProgress = 0;
  std::int32_t m_maxProgress = 0;
  engine::Ref<RichTextComponent3D> m_progressText;
  // The bar: a sprite stretched from its left end to the share of its full width.
  engine::Ref<engine::SpriteRenderer> m_progressFiller;
  engine::Ref<engine::SpriteRenderer> m_circleImage;
  engine::Ref<engine::Animator> m_explodeAnimator;
  float m_fillAmount = 0.0f;
  float m_fillTarget = 0.0f;
  engine::RoutineHandle m_fillRoutine;
  float m_fillerWidth = -1.0f;  // the bar's full width, taken at its first fill
};

}  // namespace yolkrise

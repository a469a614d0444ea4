#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace yolkrise {

/// Keeps a strip at the bottom of a screen free for the banner advert: it lifts the bottom
/// edge of a content panel (or sizes a panel that is the banner's space itself) by the
/// banner's height in canvas units, and shows the panel once laid out. After the remove-ads
/// purchase the strip closes again. The canvas it lays out reserves the space itself, so it
/// does not also step aside for the banner as the other canvases do.
class BannerSizeHelper final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BannerSizeHelper")
 public:
  /// The density a display that reports none is taken to have.
  static constexpr float kFallbackDpi = 160.0f;

  bool InBannerObject = false;
  engine::Ref<engine::ui::RectTransform> CanvasRectTransform;
  engine::Ref<engine::ui::RectTransform> PanelTransform;
  engine::Ref<engine::ui::RectTransform> BannerPanel;
  engine::Ref<engine::ui::CanvasGroup> _CanvasGroup;

  /// The banner's height in canvas units for a screen of that height in pixels and that
  /// density, on a canvas of that scale: 88 units over the scale on screens up to 720 points
  /// tall, 78 on taller ones. A dpi of 0 or less counts as 160, a scale of 0 or less as 1.
  static float BannerHeightFor(float screenHeightPixels, float dpi, float canvasScale);
  /// The height for the screen as it is now.
  float GetBannerHeight() const;
  void ApplyBannerHeight(float height);
  void UpdateLayout();
  void ResetLayout();
  float LastScreenHeight() const { return m_lastScreenHeight; }

  template <class V>
  friend void Fields(V& v, BannerSizeHelper& c) {
    v("InBannerObject", c.InBannerObject);
    v("CanvasRectTransform", c.CanvasRectTransform);
    v("PanelTransform", c.PanelTransform);
    v("BannerPanel", c.BannerPanel);
    v("_CanvasGroup", c._CanvasGroup);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  float CanvasScale() const;
  void SetOpacity(float alpha);

  float m_lastScreenHeight = 0.0f;
};

}  // namespace yolkrise

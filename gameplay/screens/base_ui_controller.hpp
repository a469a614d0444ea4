#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/graphic.hpp"

namespace yolkrise {

/// The common base of the screens a scene manager shows, hides and swaps. The screens
/// themselves belong to the UI shell, which derives from this; the scene only switches
/// their objects on and off and fades their graphics while a popup covers them.
///
/// The screen is either shown or faded out, and only the two fades move between them, so a
/// second popup opening over a faded screen changes nothing. A screen without elements to
/// fade never changes. The flag survives the screen's object being switched off and on.
class BaseUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BaseUIController")
 public:
  static constexpr float kDefaultFadeTime = 0.5f;

  /// Fades every element's alpha to 0 over the fade time, side by side.
  virtual void HideGraphicUIElements();
  /// Fades every element's alpha back to 1.
  virtual void ShowGraphicUIElements();
  bool IsHidden() const { return m_hidden; }
  float FadeTime() const { return m_fadeTime; }

  template <class V>
  friend void Fields(V& v, BaseUIController& c) {
    v("_FadeTime", c.m_fadeTime);
    v("_UIElements", c.m_uiElements);
  }

 private:
  void FadeElementsTo(float alpha);

  float m_fadeTime = kDefaultFadeTime;
  std::vector<engine::Ref<engine::ui::Graphic>> m_uiElements;
  bool m_hidden = false;
};

}  // namespace yolkrise

#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/deferred_trigger.hpp"

namespace yolkrise {

/// The short flash over the bird after a perfect landing: "perfect", or "fever" while fever
/// mode runs. The animator's "Show" clip plays it.
class PerfectLandingUIController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PerfectLandingUIController")
 public:
  static constexpr const char* kShowTrigger = "Show";

  void ShowPerfectLanding() { Show(m_perfectTextTerm); }
  void ShowFeverMode() { Show(m_feverModeTextTerm); }

  template <class V>
  friend void Fields(V& v, PerfectLandingUIController& c) {
    v("_Animator", c.m_animator);
    v("_Text", c.m_text);
    v("_FeverModeTextTerm", c.m_feverModeTextTerm);
    v("_PerfectTextTerm", c.m_perfectTextTerm);
  }

 protected:
  void Start() override { m_show.Retry(m_animator.Get()); }

 private:
  void Show(const std::string& term);

  engine::Ref<engine::Animator> m_animator;
  engine::Ref<BaseTextComponent> m_text;
  std::string m_feverModeTextTerm = "gameplay.landing_fever";
  std::string m_perfectTextTerm = "gameplay.landing_perfect";
  DeferredTrigger m_show;
};

}  // namespace yolkrise

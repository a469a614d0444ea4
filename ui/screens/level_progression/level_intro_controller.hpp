#pragma once

#include <cstdint>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "ui/screens/deferred_trigger.hpp"
#include "ui/components/rich_text_component.hpp"

namespace yolkrise {

/// The banner that names the world and the level's place in it, played the first time a
/// level is started.
class LevelIntroController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelIntroController")
 public:
  static constexpr const char* kZoneNumberKey = "levelintro.zone_number";
  static constexpr const char* kShowTrigger = "Show";

  /// The 1-based place of a level in a world of `levelCount` levels (the level itself for a
  /// count of 0 or less, which has no places to count).
  static std::int32_t ZoneNumber(std::int32_t level, std::int32_t levelCount);

  /// Names the world and the zone and plays the banner; asked for before the banner's
  /// animator has woken (the screen above it is switched on first), it plays on its first frame.
  void ShowLevelIntro();

  template <class V>
  friend void Fields(V& v, LevelIntroController& c) {
    v("_Animator", c.m_animator);
    v("_ThemeNameText", c.m_themeNameText);
    v("_ZoneNumberText", c.m_zoneNumberText);
  }

 protected:
  void Start() override { m_show.Retry(m_animator.Get()); }

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<RichTextComponent> m_themeNameText;
  engine::Ref<RichTextComponent> m_zoneNumberText;
  DeferredTrigger m_show;
};

}  // namespace yolkrise

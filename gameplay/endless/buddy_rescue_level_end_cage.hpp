#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"  // before the animator, whose header needs it complete
#include "engine/animation/animator.hpp"
#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The rescue cage at the end of a challenge level. The challenge scene writes what the run
/// plays for before the level is built; winning plays the cage's opening.
class BuddyRescueLevelEndCage : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BuddyRescueLevelEndCage")
 public:
  static constexpr std::string_view kWinTrigger = "PlayWinAnimation";

  /// Whether the run's goal is collecting keys.
  static inline bool IsKeyRequirement = false;
  /// The skin the run plays for; empty for none.
  static inline std::string CurrentSkinKey;
  /// The keys the run needs.
  static inline std::int32_t CurrentKeyRequirement = 0;

  /// Fires the cage's win animation.
  void StartAnimation();
  bool DidStartAnimation() const { return m_didStartAnimation; }

  template <class V>
  friend void Fields(V& v, BuddyRescueLevelEndCage& c) {
    v("_Animator", c.m_animator);
  }

 private:
  engine::Ref<engine::Animator> m_animator;
  bool m_didStartAnimation = false;
  // The next level end starts with no key asked for.
  static inline engine::StaticReset s_reset{[] {
    IsKeyRequirement = false;
    CurrentSkinKey.clear();
    CurrentKeyRequirement = 0;
  }};
};

}  // namespace yolkrise

#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"  // before the animator, whose header needs it complete
#include "engine/animation/animator.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The rescue cage at the end of a challenge level, with the caged buddy, the keys it asks
/// for ("49/50": one short of the requirement, as the bird arrives) and the buddy's call for
/// help. The challenge scene writes what the run plays for before the level is built;
/// winning plays the cage's opening.
class BuddyRescueLevelEndCage : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BuddyRescueLevelEndCage")
 public:
  static constexpr std::string_view kWinTrigger = "PlayWinAnimation";
  static constexpr std::string_view kWithProgressBarTrigger = "WithProgressBar";
  static constexpr std::string_view kNoProgressBarTrigger = "NoProgressBar";
  static constexpr const char* kSpeechKey = "buddyrescue.dialoguetext";
  static constexpr const char* kDefaultSkinKey = "player.chicken";
  static constexpr std::int32_t kDefaultKeyRequirement = 50;

  /// Whether the run's goal is collecting keys.
  static inline bool IsKeyRequirement = true;
  /// The skin the run plays for; empty for none.
  static inline std::string CurrentSkinKey = kDefaultSkinKey;
  /// The keys the run needs.
  static inline std::int32_t CurrentKeyRequirement = kDefaultKeyRequirement;

  /// Shows the buddy and, for a key goal, the count (its plate hidden otherwise) and the call;
  /// picks the animator's state.
  void SetUpLevelEndCage();
  void SetUpSkinDisplay(const std::string& skinKey);
  /// Loads the buddy's skin into the preview; ends when it has loaded (at once without one).
  engine::Routine LoadSkinDisplay(std::string skinKey);
  void SetProgressBarText(const std::string& text);
  /// Fires the cage's win animation.
  void StartAnimation();
  bool DidStartAnimation() const { return m_didStartAnimation; }

  template <class V>
  friend void Fields(V& v, BuddyRescueLevelEndCage& c) {
    v("_Animator", c.m_animator);
    v("_ProgressBarText", c.m_progressBarText);
    v("_SpeechBubbleText", c.m_speechBubbleText);
    v("_SkinPreview", c.m_skinPreview);
    v("_ProgressBar", c.m_progressBar);
  }

 protected:
  void OnEnable() override { SetUpLevelEndCage(); }

 private:
  engine::Routine PickAnimatorState();

  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::TextRenderer> m_progressBarText;
  engine::Ref<engine::TextRenderer> m_speechBubbleText;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_skinPreview;
  // The count's plate: shown only for a key goal.
  engine::Ref<engine::GameObject> m_progressBar;
  bool m_didStartAnimation = false;
  static inline std::set<std::string> s_missingSkinsLogged;
  // The next run starts with the defaults until the scene says what it plays for.
  static inline engine::StaticReset s_reset{[] {
    IsKeyRequirement = true;
    CurrentSkinKey = kDefaultSkinKey;
    CurrentKeyRequirement = kDefaultKeyRequirement;
    s_missingSkinsLogged.clear();
  }};
};

}  // namespace yolkrise

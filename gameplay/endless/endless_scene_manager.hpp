#pragma once

#include "engine/object/ref.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/endless/endless_level_generator.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"

namespace yolkrise {

/// The manager of "EndlessScene", the level of the daily and the live-event challenge. Its
/// level runs on without end until the challenge's goal is announced; then the level end is
/// placed after the last piece and a death no longer ends the run but carries the bird to it.
class EndlessSceneManager : public BaseSceneManager {
  ENGINE_COMPONENT("EndlessSceneManager")
 public:
  static constexpr const char* kKeyRequirementMetLine = "-=-=-=-=-=-=->>>> KEY REQUIREMENT MET!";
  static constexpr double kCarryCoverSeconds = 0.3;
  static constexpr double kCageAnimationDelaySeconds = 1.0;
  /// Where the rescue cage stands: this far beyond the level end, its foot at this height.
  static constexpr float kCageOffsetX = 2.5f;
  static constexpr float kCageHeight = 1.4f;

  bool IsGoalReached() const { return m_goalReached; }
  EndlessLevelGenerator* LevelGenerator() const { return m_levelGenerator.Get(); }

  /// Generation stops (once) and the goal counts as reached.
  void HandleGoalReached();
  /// Before the goal: the game-over screen. After it: the screens go and the bird is
  /// carried to the level end.
  void HandlePlayerDeath() override;
  /// The cage opens one second after a won challenge.
  void StartLevelEndCageAnimation() override;

  template <class V>
  friend void Fields(V& v, EndlessSceneManager& c) {
    Fields(v, static_cast<BaseSceneManager&>(c));
    v("_Level", c.m_level);
    v("_LevelGenerator", c.m_levelGenerator);
    v("_LevelEndCage", c.m_levelEndCage);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyEventTheme();
  void ConfigureLevelEndCage();
  void HandleKeyRequirementMet(const BuddyRescueKeyRequirementMetEvent& message);
  void HandleEventSkinUnlocked(const EventSkinUnlockedEvent& message);
  engine::Routine GenerateAtEndOfFrame();
  engine::Routine CarryToLevelEnd();
  engine::Routine OpenCageAfterDelay();

  engine::Ref<LevelBaseScript> m_level;
  engine::Ref<EndlessLevelGenerator> m_levelGenerator;
  engine::Ref<BuddyRescueLevelEndCage> m_levelEndCage;
  bool m_goalReached = false;
};

}  // namespace yolkrise

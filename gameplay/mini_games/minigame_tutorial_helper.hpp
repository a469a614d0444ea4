#pragma once

#include <cstdint>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class PlayerController;

/// The first mini-game's exercise: the player must stack the required number of eggs in one
/// press before the run starts. Letting go too early takes the stack away and the exercise
/// begins again; reaching the count completes it for good (saved) and starts the run.
class MinigameTutorialHelper : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("MinigameTutorialHelper")
 public:
  /// The first tutorial component made, while it lives.
  static MinigameTutorialHelper* Instance() { return s_instance.Get(); }
  /// The save file's completion mark; false without a save file.
  static bool DidUserCompleteMinigameTutorial();
  /// Stored in the save file, which is written.
  static void SetDidUserCompleteMinigameTutorial(bool completed);

  /// The bird falls, may lay eggs and its eggs stay under it while the exercise runs.
  void StartTutorial(PlayerController& player);
  std::int32_t RequiredEggCount() const { return m_requiredEggCount; }
  /// The eggs in the bird's stack at the last check.
  std::int32_t CurrentEggCount() const { return m_currentEggCount; }
  bool IsActive() const { return m_active; }

  template <class V>
  friend void Fields(V& v, MinigameTutorialHelper& c) {
    v("_RequiredEggCount", c.m_requiredEggCount);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CompleteMinigameTutorial(PlayerController& player);

  static inline engine::Ref<MinigameTutorialHelper> s_instance;

  engine::Ref<PlayerController> m_player;
  std::int32_t m_requiredEggCount = 3;
  std::int32_t m_currentEggCount = 0;
  bool m_active = false;
};

}  // namespace yolkrise

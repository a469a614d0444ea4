#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"  // before the animator, whose header needs it complete
#include "engine/animation/animator.hpp"
#include "gameplay/levels/running_checkpoint_index.hpp"

namespace yolkrise {

/// The checkpoint of a checkpoint piece. Passing it counts the checkpoint, clears the
/// ghosts, plays the flag and the fireworks and tells the level progression, which keeps the
/// index so that the next attempt of the level starts after it. Reached once until its piece
/// is reset.
class CheckpointTrigger : public engine::Component {
  ENGINE_COMPONENT("CheckpointTrigger")
 public:
  static constexpr std::string_view kPlayAnimation = "PlayAnimation";
  static constexpr std::string_view kResetAnimation = "ResetAnimation";

  /// The running index: the level progression presets it to the saved checkpoint, and each
  /// checkpoint created counts on from it.
  static std::int32_t CurrentCheckpointIndex() { return RunningCheckpointIndex::Get(); }
  static void SetCurrentCheckpointIndex(std::int32_t index) { RunningCheckpointIndex::Set(index); }

  std::int32_t CheckpointIndex = 0;
  /// From the previous checkpoint's end (or the level start) to this checkpoint's end.
  float CheckpointDistance = 0.0f;
  bool IsReached() const { return m_isReached; }

  void ResetCheckpoint();

  template <class V>
  friend void Fields(V& v, CheckpointTrigger& c) {
    v("_Animator", c.m_animator);
    v("_FireworksAnimator", c.m_fireworksAnimator);
  }

 protected:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::Animator> m_fireworksAnimator;
  bool m_isReached = false;
};

}  // namespace yolkrise

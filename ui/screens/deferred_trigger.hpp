#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.hpp"

namespace yolkrise {

/// An animator trigger fired at once when the animator takes it, else kept until `Retry`:
/// a screen switched on wakes before the animators below it, so a trigger it fires while it
/// is being switched on would be lost. Its owner retries on its first frame.
class DeferredTrigger {
 public:
  void Fire(engine::Animator* animator, std::string_view trigger) {
    m_pending = trigger;
    Retry(animator);
  }
  void Retry(engine::Animator* animator) {
    if (m_pending.empty() || !animator || !animator->HasParameter(engine::Animator::StringToHash(m_pending))) return;
    animator->SetTrigger(m_pending);
    m_pending.clear();
  }
  bool IsPending() const { return !m_pending.empty(); }

 private:
  std::string m_pending;
};

}  // namespace yolkrise

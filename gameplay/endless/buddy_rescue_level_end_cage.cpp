#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"

namespace yolkrise {

void BuddyRescueLevelEndCage::StartAnimation() {
  m_didStartAnimation = true;
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kWinTrigger);
}

}  // namespace yolkrise

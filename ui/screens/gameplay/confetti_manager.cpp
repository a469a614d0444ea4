/*
 * Turns the confetti on or off by setting its object's active state.
 */
#include "ui/screens/gameplay/confetti_manager.hpp"

namespace yolkrise {

void ConfettiManager::ShowConfetti(bool shown) {
  if (engine::GameObject* confetti = m_confettiObject.Get()) confetti->SetActive(shown);
}

}  // namespace yolkrise

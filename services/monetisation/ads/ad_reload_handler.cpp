/*
 * Gathers time while reloading is on and compares it with the current delay; the caller resets the
 * time and reports each answer.
 */
#include "services/monetisation/ads/ad_reload_handler.hpp"

#include <utility>

namespace vantrel::ads {

AdReloadHandler::AdReloadHandler(std::vector<int> delays) : m_delays(std::move(delays)) {
  // At least one delay must exist, since CurrentDelay indexes the list unchecked.
  if (m_delays.empty()) m_delays.push_back(0);
}

void AdReloadHandler::UpdateWithDeltaTime(float deltaTime) {
  if (m_reloading) m_elapsed += deltaTime;
}

bool AdReloadHandler::ShouldReloadAds() {
  if (!m_reloading) return false;
  // A force made while reloading is off waits until it is on, then counts once.
  if (m_force) {
    m_force = false;
    return true;
  }
  return m_elapsed >= static_cast<float>(CurrentDelay());
}

void AdReloadHandler::OnAdRequestFailed() {
  if (m_position + 1 < m_delays.size()) ++m_position;
}

int AdReloadHandler::CurrentDelay() const { return m_delays[m_position]; }

}  // namespace vantrel::ads

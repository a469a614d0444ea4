/*
 * Writes the chosen term if a text is assigned, then fires the show trigger either way.
 */
#include "ui/screens/gameplay/perfect_landing_ui_controller.hpp"

namespace yolkrise {

void PerfectLandingUIController::Show(const std::string& term) {
  if (BaseTextComponent* text = m_text.Get()) text->SetLocalisedTextFormat(term, {});
  m_show.Fire(m_animator.Get(), kShowTrigger);
}

}  // namespace yolkrise

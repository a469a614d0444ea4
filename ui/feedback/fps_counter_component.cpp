#include "ui/feedback/fps_counter_component.hpp"

#include <string>

#include "engine/loop/world.hpp"

namespace vantrel::runtime {

double FPSCounterComponent::Now() const { return GetGameObject().GetWorld().GetTime().RealtimeSinceStartup(); }

void FPSCounterComponent::Start() { m_window.Begin(Now()); }

void FPSCounterComponent::Update() {
  if (!m_window.Tick(Now())) return;
  // The text changes twice a second at most, so building it here costs no frame its budget.
  if (yolkrise::BaseTextComponent* text = m_text.Get()) text->SetText(std::to_string(m_window.Rate()) + " FPS");
}

}  // namespace vantrel::runtime

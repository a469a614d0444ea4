/*
 * Feeds skin displays through a queue: the callback of one finished load takes the next entry,
 * until the queue is empty.
 */
#include "economy/store/skin_display_loader_component.hpp"

namespace yolkrise {

void SkinDisplayLoaderComponent::Start() {
  m_pendingDisplays.assign(m_skinDisplays.begin(), m_skinDisplays.end());
  LoadNextDisplay();
}

void SkinDisplayLoaderComponent::LoadNextDisplay() {
  while (!m_pendingDisplays.empty()) {
    SkinDisplayComponent* display = m_pendingDisplays.front().Get();
    m_pendingDisplays.pop_front();
    if (!display) continue;  // gone with its object: the next one loads
    // The load can outlast this loader, so the callback holds a reference it checks and not a bare
    // `this`.
    const engine::Ref<SkinDisplayLoaderComponent> self(this);
    display->InstantiateSkin([self](engine::GameObject*) {
      if (SkinDisplayLoaderComponent* loader = self.Get()) loader->LoadNextDisplay();
    });
    return;
  }
}

}  // namespace yolkrise

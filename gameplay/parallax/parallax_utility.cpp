#include "gameplay/parallax/parallax_utility.hpp"

#include "gameplay/parallax/parallax_background_manager_component.hpp"

namespace yolkrise {

void ParallaxUtility::Register(ParallaxBackgroundManagerComponent* manager) { s_manager = manager; }

ParallaxBackgroundManagerComponent* ParallaxUtility::Manager() { return s_manager.Get(); }

void ParallaxUtility::EnableParallax(bool on) {
  if (ParallaxBackgroundManagerComponent* manager = s_manager.Get()) manager->EnableParallax(on);
}

void ParallaxUtility::ResetParallax() {
  if (ParallaxBackgroundManagerComponent* manager = s_manager.Get()) manager->ResetParallax();
}

}  // namespace yolkrise

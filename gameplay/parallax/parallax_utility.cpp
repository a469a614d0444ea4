/*
 * Holds the last registered background manager in one static reference and forwards calls to it.
 * The reference is checked at each call, so callers need not know whether a theme background is
 * loaded.
 */
#include "gameplay/parallax/parallax_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"

namespace yolkrise {

// Passing null empties the entry, as the reset below does.
void ParallaxUtility::Register(ParallaxBackgroundManagerComponent* manager) { s_manager = manager; }

ParallaxBackgroundManagerComponent* ParallaxUtility::Manager() { return s_manager.Get(); }

void ParallaxUtility::EnableParallax(bool on) {
  if (ParallaxBackgroundManagerComponent* manager = s_manager.Get()) manager->EnableParallax(on);
}

void ParallaxUtility::ResetParallax() {
  if (ParallaxBackgroundManagerComponent* manager = s_manager.Get()) manager->ResetParallax();
}

namespace {

// The background goes with its test's world.
const engine::StaticReset kReset{[] { ParallaxUtility::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise

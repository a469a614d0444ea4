/*
 * Keeps one context alive across scene loads: the first to wake takes the shared reference, and a
 * later one destroys its own object.
 */
#include "core/startup/game_context.hpp"

#include "core/facades/debug_coin_cheat.hpp"
#include "core/logging/build_info.hpp"
#include "core/logging/native_features.hpp"
#include "engine/loop/world.hpp"

namespace yolkrise {

void GameContext::StaticStartRoutine(engine::Routine routine) {
  if (GameContext* context = Instance()) context->StartRoutine(std::move(routine));
}

void GameContext::Awake() {
  engine::World& world = GetGameObject().GetWorld();
  if (s_instance) {
    world.Destroy(&GetGameObject());
    return;
  }
  s_instance = this;
  world.DontDestroyOnLoad(GetGameObject());
}

engine::Routine GameContext::FirstFrame() {
  co_await StartApplication();
  // Set only once StartApplication has run to its end; the debug switches follow it, so
  // IsInitialized can be true before they are set.
  m_isInitialized = true;
  const bool debugBuild = vantrel::runtime::BuildInfo::IsDebugBuild();
  DebugCoinCheat::SetEnabled(debugBuild);
  vantrel::runtime::NativeFeatures::SetToastEnabled(debugBuild);
  co_await engine::NextFrame();
}

}  // namespace yolkrise

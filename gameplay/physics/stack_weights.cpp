/*
 * Chooses stacking values by the current game type and reads them from the shared configuration on
 * each call. Nothing is cached, so a change of game type shows at the next read.
 */
#include "gameplay/physics/stack_weights.hpp"

#include "core/config/shared_app_config.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

namespace {

const PhysicsConfig& Weights() {
  // Static, so the returned reference stays valid after the call.
  static const PhysicsConfig kNone{};
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->PhysicsConfig : kNone;
}

bool IsMiniGame() { return CurrentGameType() == GameType::MiniGame; }

}  // namespace

float StackWeights::Stacked() { return IsMiniGame() ? Weights().ShootyStackedWeight : Weights().BirdStackedWeight; }

float StackWeights::Loose() { return IsMiniGame() ? Weights().ShootyLooseWeight : Weights().BirdLooseWeight; }

float StackWeights::LooseFromStackDelay() {
  return IsMiniGame() ? Weights().ShootyLooseFromStackDelay : Weights().LooseFromStackDelay;
}

}  // namespace yolkrise

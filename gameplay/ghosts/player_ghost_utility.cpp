/*
 * Forwards ghost requests from static calls to the one registered handler, whose reference is read
 * anew on each call so that a destroyed handler turns the call into a no-op. Ghost creation is
 * also filtered by game type here, so a direct call on the handler bypasses that filter.
 */
#include "gameplay/ghosts/player_ghost_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_ghost_handler_component.hpp"

namespace yolkrise {

void PlayerGhostUtility::Register(PlayerGhostHandlerComponent* handler) { s_handler = handler; }

void PlayerGhostUtility::CreateGhost(engine::Vec3 deathPosition) {
  const GameType type = CurrentGameType();
  if (type == GameType::DailyChallenge || type == GameType::LiveEventChallenge) return;
  if (PlayerGhostHandlerComponent* handler = s_handler.Get()) handler->CreateGhost(deathPosition);
}

void PlayerGhostUtility::EnablePlayerGhosts(bool on) {
  if (PlayerGhostHandlerComponent* handler = s_handler.Get()) handler->EnablePlayerGhosts(on);
}

void PlayerGhostUtility::ClearPlayerGhosts() {
  PlayerGhostHandlerComponent* handler = s_handler.Get();
  if (!handler) return;
  // Hiding has to come first: the handler's clear empties its list, and afterwards there would be
  // nothing left to hide.
  handler->EnablePlayerGhosts(false);
  handler->ClearPlayerGhosts();
}

void PlayerGhostUtility::AddCPAdjustment(float distance) {
  if (PlayerGhostHandlerComponent* handler = s_handler.Get()) handler->AddCPAdjustment(distance);
}

void PlayerGhostUtility::AdjustDistanceOfGhosts() {
  if (PlayerGhostHandlerComponent* handler = s_handler.Get()) handler->AdjustDistanceOfGhosts();
}

void PlayerGhostUtility::ResetCPAdjustment() {
  if (PlayerGhostHandlerComponent* handler = s_handler.Get()) handler->ResetCPAdjustment();
}

namespace {

// The handler goes with its test's world.
const engine::StaticReset kReset{[] { PlayerGhostUtility::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise

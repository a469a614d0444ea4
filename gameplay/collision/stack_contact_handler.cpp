/*
 * Tracks the collider this object rests on and switches between glued and loose. Landing on
 * something glues at once, while losing the ground starts a delayed routine that checks again at
 * its end, so a short gap between two blocks does not loosen the object.
 */
#include "gameplay/collision/stack_contact_handler.hpp"

#include "core/facades/animated_coin_manager.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/physics/stack_weights.hpp"

namespace yolkrise {

void StackContactHandler::HandleStackContactBegin(const engine::Collision2D& collision) {
  // The normal points away from the other body: up when that body is below this one.
  if (collision.contactCount > 0 && collision.contacts[0].normal.y > 0.0f) {
    m_currentEggGround = collision.otherCollider;
    GlueToStack();
  }
  if (!m_currentEggGround) StartDelayedLoose();
}

void StackContactHandler::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (ClassifyCollision(collision) != CollisionResult::PlayerStack) return;
  // After a slide from block A to block B, the exit from A comes with B already stored and must
  // not clear it.
  if (!m_currentEggGround || m_currentEggGround.Get() != collision.otherCollider) return;
  m_currentEggGround.Reset();
  StartDelayedLoose();
}

void StackContactHandler::PickUpCoin(const engine::Collision2D& collision) {
  GetGameObject().GetWorld().Destroy(&collision.OtherGameObject());
  RunReports::CoinCollected.Raise();
  AnimatedCoinManager::AnimateCoin();
}

void StackContactHandler::StartDelayedLoose() {
  // A countdown under way is kept and not restarted, so repeated contacts cannot put off its
  // decision.
  if (m_looseRoutine) return;
  m_looseRoutine = StartRoutine(DelayedLooseFromStack(StackWeights::LooseFromStackDelay()));
}

engine::Routine StackContactHandler::DelayedLooseFromStack(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (m_currentEggGround) {
    GlueToStack();
  } else {
    LooseFromStack();
  }
  m_looseRoutine = {};
}

void StackContactHandler::OnDisable() {
  // A stopped routine never reaches its own last line, so the handle is cleared here to let
  // StartDelayedLoose start again.
  StopRoutine(m_looseRoutine);
  m_looseRoutine = {};
}

}  // namespace yolkrise

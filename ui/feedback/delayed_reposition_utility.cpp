/*
 * Starts a routine on the game context that waits, then writes the local position to the target if
 * it still exists.
 */
#include "ui/feedback/delayed_reposition_utility.hpp"

#include "core/startup/game_context.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

namespace {
// The parameters are taken by value, since the routine resumes after the caller's arguments may be
// gone; the object is looked up after the wait.
engine::Routine Reposition(engine::Ref<engine::GameObject> target, engine::Vec3 localPosition, float delaySeconds) {
  co_await engine::WaitForSeconds{delaySeconds};
  // The object may have been destroyed while waiting; its transform went with it.
  if (engine::GameObject* object = target.Get()) object->GetTransform().SetLocalPosition(localPosition);
}
}  // namespace

void DelayedRepositionUtility::DelayedReposition(engine::Transform& transform, engine::Vec3 localPosition,
                                                 float delaySeconds) {
  GameContext::StaticStartRoutine(
      Reposition(engine::Ref<engine::GameObject>(transform.GetGameObject()), localPosition, delaySeconds));
}

}  // namespace yolkrise

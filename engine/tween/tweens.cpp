/*
 * Builds ready-made tweens: each binds a transform property through a getter and setter, goes to
 * the current world's system and comes back as a handle. Moves, scales and rotations use `To` with
 * an end value; shakes and punches use `StartPath` with precomputed offsets. `OnTransform` then
 * sets the game object as target, so the system drops the tween when that object goes. Kill and
 * count calls are forwarded, and give 0 without a system.
 */
#include "engine/tween/tweens.hpp"

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/tween/path_tween.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine {

namespace {

// `Start` only registers the tween, so the target is set before its first step. Without a system
// the handle is empty and this has no effect.
TweenHandle OnTransform(Transform& t, TweenHandle handle) { return handle.SetTarget(t.GetGameObject()); }

}  // namespace

TweenHandle Tweens::Start(std::unique_ptr<Tween> tween) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) {
    // A set-up fault; the closest thing to what was asked is the end state.
    Log::Error("A tween was started in a world without a tween system; it jumps to its end");
    // No callbacks are set at this point and the returned handle is empty, so an `OnComplete`
    // added by the caller never runs.
    tween->Complete();
    return {};
  }
  return TweenHandle(system->Add(std::move(tween)));
}

TweenHandle Tweens::StartPath(Transform& t, std::function<Vec3()> get, std::function<void(Vec3)> set,
                              std::vector<Vec3> offsets, float duration) {
  return OnTransform(t, Start(std::make_unique<PathTween>(std::move(get), std::move(set), std::move(offsets), duration)));
}

// Offsets are drawn when the tween is created, not when it begins, so the order in which shakes
// are made decides which random numbers each gets.
std::vector<Vec3> Tweens::Shake(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  TweenSystem* system = TweenSystem::Current();
  SeededRandom unused;  // without a system the tween jumps to its end, where the path does not matter
  return PathTween::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut, system ? system->Random() : unused);
}

TweenHandle Tweens::Move(Transform& t, Vec3 end, float duration) {
  // The getter and setter keep this raw pointer, here and in the methods below, so the game object
  // must stay the target: the system checks it before each advance and kills the tween once it is
  // gone.
  Transform* p = &t;
  return OnTransform(t, To([p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); }, end, duration));
}

TweenHandle Tweens::LocalMove(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return OnTransform(t, To([p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, end, duration));
}

TweenHandle Tweens::Scale(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return OnTransform(t, To([p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end, duration));
}

// The end angle is passed on as a plain number; nothing here wraps it or picks the shorter way
// round.
TweenHandle Tweens::Rotate(Transform& t, float endDegrees, float duration) {
  Transform* p = &t;
  return OnTransform(t, To([p] { return p->Rotation(); }, [p](float v) { p->SetRotation(v); }, endDegrees, duration));
}

TweenHandle Tweens::LocalRotate(Transform& t, float endDegrees, float duration) {
  Transform* p = &t;
  return OnTransform(t, To([p] { return p->LocalRotation(); }, [p](float v) { p->SetLocalRotation(v); }, endDegrees,
                           duration));
}

TweenHandle Tweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  Transform* p = &t;
  return StartPath(
      t, [p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); },
      Shake(strength, duration, vibrato, randomness, fadeOut), duration);
}

// Carries the angle in z of a `Vec3` so that the path code can serve rotation too; x and y start
// at 0 and the setter ignores them.
TweenHandle Tweens::ShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato, float randomness,
                                  bool fadeOut) {
  Transform* p = &t;
  return StartPath(
      t, [p] { return Vec3{0.0f, 0.0f, p->LocalRotation()}; }, [p](Vec3 v) { p->SetLocalRotation(v.z); },
      Shake({0.0f, 0.0f, strengthDegrees}, duration, vibrato, randomness, fadeOut), duration);
}

TweenHandle Tweens::ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
  Transform* p = &t;
  return StartPath(
      t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); },
      Shake(strength, duration, vibrato, randomness, fadeOut), duration);
}

TweenHandle Tweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return StartPath(
      t, [p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); },
      PathTween::PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

// Same packing as `ShakeRotation`: a punch of 15 degrees becomes {0, 0, 15}.
TweenHandle Tweens::PunchRotation(Transform& t, float punchDegrees, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return StartPath(
      t, [p] { return Vec3{0.0f, 0.0f, p->LocalRotation()}; }, [p](Vec3 v) { p->SetLocalRotation(v.z); },
      PathTween::PunchOffsets({0.0f, 0.0f, punchDegrees}, duration, vibrato, elasticity), duration);
}

TweenHandle Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return StartPath(
      t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); },
      PathTween::PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

// `engine::` is needed because inside `Tweens` the plain name means this method. Without a system
// the id is 0 and later calls on the handle do nothing.
SequenceHandle Tweens::Sequence() { return SequenceHandle(Start(std::make_unique<engine::Sequence>()).Id()); }

int Tweens::Kill(const Object& target, bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->KillTarget(target.GetInstanceId(), complete) : 0;
}

// Reaches every live top-level tween that targets the game object, not just those made from this
// transform.
int Tweens::Kill(Transform& t, bool complete) { return Kill(t.GetGameObject(), complete); }

int Tweens::KillAll(bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->KillAll(complete) : 0;
}

int Tweens::CountOf(const Object& target) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->CountTarget(target.GetInstanceId()) : 0;
}

}  // namespace engine

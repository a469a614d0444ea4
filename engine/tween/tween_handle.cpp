/*
 * Connects handles to the current world's tween system by id, so that a handle holds no pointer.
 * Each function looks up the system and the tween afresh, and when either is missing the result is
 * no action, false or 0. Tweens join a sequence through `TweenSystem::Nest`, while intervals and
 * callbacks go to the `Sequence` itself.
 */
#include "engine/tween/tween_handle.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine::tween_detail {

void Configure(TweenId id, const std::function<void(Tween&)>& fn) {
  if (TweenSystem* system = TweenSystem::Current()) system->With(id, fn);
}

bool Query(TweenId id, const std::function<bool(const Tween&)>& fn) {
  const TweenSystem* system = TweenSystem::Current();
  const Tween* tween = system ? system->Find(id) : nullptr;
  return tween && fn(*tween);
}

double Measure(TweenId id, const std::function<double(const Tween&)>& fn) {
  const TweenSystem* system = TweenSystem::Current();
  const Tween* tween = system ? system->Find(id) : nullptr;
  return tween ? fn(*tween) : 0.0;
}

void Kill(TweenId id, bool complete) {
  if (TweenSystem* system = TweenSystem::Current()) system->Kill(id, complete);
}

void Place(TweenId sequence, TweenId child, Placement where, double at) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return;
  auto* seq = dynamic_cast<Sequence*>(system->Find(sequence));
  if (!seq) return;
  switch (where) {
    // No child is involved, so this bypasses `Nest`; `at` is the interval's length here, not a
    // position.
    case Placement::AppendInterval: system->With(sequence, [&](Tween&) { seq->AppendInterval(at); }); return;
    case Placement::PrependInterval: system->With(sequence, [&](Tween&) { seq->PrependInterval(at); }); return;
    // Append and join replace the passed `at`: in a sequence 2 seconds long, append places the
    // child at 2.
    case Placement::Append: at = seq->Duration(); break;
    case Placement::Join: at = seq->LastStart(); break;
    case Placement::Insert: break;
  }
  if (!system->Nest(child, sequence, at))
    Log::Warning(fmt::format("Tween {} cannot join sequence {}: it is missing, already playing or nested", child, sequence));
}

void PlaceCallback(TweenId sequence, bool append, double at, Tween::Callback fn) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return;
  auto* seq = dynamic_cast<Sequence*>(system->Find(sequence));
  if (!seq) return;
  // `at` counts only when `append` is false.
  seq->InsertCallback(append ? seq->Duration() : at, std::move(fn));
}

}  // namespace engine::tween_detail

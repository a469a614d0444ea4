/*
 * Keeps tweens in a map by id and steps the top-level ones in creation order. Killing only marks a
 * tween: it stays in the map, hidden from `Find`, until the outermost `Busy` guard ends and
 * `Purge` frees it. Pointers obtained under a guard therefore survive callbacks that kill or
 * complete tweens. Tweens with a parent are left to their sequence and skipped by the loops here.
 */
#include "engine/tween/tween_system.hpp"

#include <algorithm>

#include "engine/loop/world.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Install(World& world) {
  if (auto* existing = world.GetSystem<TweenSystem>()) return *existing;
  return world.AddSystem<TweenSystem>(world.GetTime());
}

TweenSystem* TweenSystem::Current() {
  World* world = World::TryCurrent();
  return world ? world->GetSystem<TweenSystem>() : nullptr;
}

TweenId TweenSystem::Add(std::unique_ptr<Tween> tween) {
  // Ids start at 1, which keeps 0 free to mean none.
  const TweenId id = m_nextId++;
  tween->m_id = id;
  m_tweens.emplace(id, std::move(tween));
  m_order.push_back(id);
  return id;
}

Tween* TweenSystem::Find(TweenId id) const {
  auto it = m_tweens.find(id);
  return it == m_tweens.end() || it->second->IsKilled() ? nullptr : it->second.get();
}

bool TweenSystem::Nest(TweenId child, TweenId sequence, double at) {
  Busy busy(*this);
  Tween* c = Find(child);
  auto* s = dynamic_cast<Sequence*>(Find(sequence));
  // Neither side may have begun: a child already advanced or a started sequence is refused, as is
  // a nested child or a sequence put into itself.
  if (!c || !s || c == s || c->Parent() != 0 || c->IsStarted() || c->Elapsed() > 0.0 || s->IsStarted()) return false;
  s->Insert(at, *c);
  return true;
}

void TweenSystem::Kill(TweenId id, bool complete) {
  Busy busy(*this);
  Tween* tween = Find(id);
  if (!tween) return;
  if (complete && tween->Parent() == 0) tween->Complete();
  // A complete callback may already have killed the tween; this second kill then returns at once,
  // and the guard keeps the pointer valid.
  tween->Kill();
}

std::vector<TweenId> TweenSystem::TopLevelOf(InstanceId target) const {
  std::vector<TweenId> out;
  for (TweenId id : m_order) {
    const Tween* t = Find(id);
    if (t && t->Parent() == 0 && t->Target() == target) out.push_back(id);
  }
  return out;
}

int TweenSystem::KillTarget(InstanceId target, bool complete) {
  // 0 is also the target of tweens without one, so it would match all of those.
  if (target == 0) return 0;
  Busy busy(*this);
  int count = 0;
  for (TweenId id : TopLevelOf(target)) {
    if (!Find(id)) continue;  // a callback of an earlier one killed it
    Kill(id, complete);
    ++count;
  }
  return count;
}

int TweenSystem::KillAll(bool complete) {
  Busy busy(*this);
  int count = 0;
  // A copy, because callbacks may append to `m_order` while this runs; tweens they create are
  // spared.
  const std::vector<TweenId> ids = m_order;
  for (TweenId id : ids) {
    const Tween* t = Find(id);
    if (!t || t->Parent() != 0) continue;
    Kill(id, complete);
    ++count;
  }
  return count;
}

int TweenSystem::CountTarget(InstanceId target) const {
  return target == 0 ? 0 : static_cast<int>(TopLevelOf(target).size());
}

std::size_t TweenSystem::Count() const {
  std::size_t count = 0;
  for (TweenId id : m_order) {
    const Tween* t = Find(id);
    if (t && t->Parent() == 0) ++count;
  }
  return count;
}

void TweenSystem::OnPostUpdate() {
  Busy busy(*this);
  const double scaled = m_time.DeltaTime();
  const double unscaled = m_time.UnscaledDeltaTime();
  const std::size_t count = m_order.size();  // tweens made during this step wait for the next
  // Goes by index, as a callback that adds a tween may reallocate `m_order`.
  for (std::size_t i = 0; i < count; ++i) {
    Tween* tween = Find(m_order[i]);
    if (!tween || tween->Parent() != 0) continue;
    if (!tween->TargetAlive()) {
      tween->Kill();
      continue;
    }
    if (tween->IsPaused()) continue;
    tween->Advance(tween->IgnoresTimeScale() ? unscaled : scaled);
    if (tween->IsComplete()) tween->Kill();
  }
}

// Children go first, while the sequence that lists them still exists.
void TweenSystem::Forget(Tween& tween) {
  if (auto* sequence = dynamic_cast<Sequence*>(&tween))
    for (Tween* child : sequence->Children()) Forget(*child);
  m_tweens.erase(tween.Id());
}

void TweenSystem::Purge() {
  std::vector<TweenId> dead;
  std::erase_if(m_order, [&](TweenId id) {
    auto it = m_tweens.find(id);
    if (it == m_tweens.end()) return true;
    Tween& t = *it->second;
    if (t.Parent() != 0) return true;  // nested: its sequence owns it now
    if (!t.IsKilled()) return false;
    dead.push_back(id);
    return true;
  });
  for (TweenId id : dead) {
    auto it = m_tweens.find(id);
    if (it != m_tweens.end()) Forget(*it->second);
  }
}

}  // namespace engine

/*
 * Runs coroutines for the frame loop by parking each suspended one in a list for the kind of wait
 * it asked for. Start and the Resume... methods all go through Resume, which makes this scheduler
 * current so that the awaitables can find it and file the next wait. Waiters carry the id of their
 * root routine rather than a pointer to its slot, so those left behind by a stopped routine are
 * recognised and skipped. A frame is destroyed only when it is not being resumed.
 */
#include "engine/routine/routine_scheduler.hpp"

#include <fmt/format.h>

#include "engine/containers/spare_buffer.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {

// An id holds the slot index in its low 32 bits and the start count above them. With m_starts at 3
// and slot 1 the id is 3 * 2^32 + 1, so a reused slot still gets a new id.
constexpr int kSlotBits = 32;
constexpr RoutineId kSlotMask = (RoutineId{1} << kSlotBits) - 1;
std::size_t SlotOf(RoutineId id) { return static_cast<std::size_t>(id & kSlotMask); }
RoutineId StartCountOf(RoutineId id) { return id >> kSlotBits; }

// The scheduler whose routine is being resumed; awaitables report to it. One world
// runs on one thread, so this is per thread.
thread_local RoutineScheduler* t_current = nullptr;

// Puts the previous scheduler back rather than null, because a routine may start another one and
// must still find its own scheduler afterwards.
struct CurrentScope {
  RoutineScheduler* previous;
  explicit CurrentScope(RoutineScheduler* s) : previous(t_current) { t_current = s; }
  ~CurrentScope() { t_current = previous; }
};
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  // A nested routine passes control straight to the one awaiting it. Only the outermost reports
  // its end; the no-op handle then returns control to Resume, which destroys the frame.
  if (p.continuation) return p.continuation;
  if (auto* s = RoutineScheduler::Current()) s->OnFinished(p.root);
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (auto* s = RoutineScheduler::Current()) s->OnFailed(root, std::current_exception());
  // The frame is now at its final point; the scheduler destroys the whole routine, and
  // the final awaiter must not resume the routine that awaited this one.
  continuation = nullptr;
}

// Current() is set only while a scheduler is inside Resume, so these waits can be awaited only by
// a routine that a scheduler is running.
void WaitFrames::await_suspend(RoutineCoroutine h) const { RoutineScheduler::Current()->WaitFrames(h, frames); }
void WaitForSeconds::await_suspend(RoutineCoroutine h) const {
  RoutineScheduler::Current()->WaitSeconds(h, seconds, false);
}
void WaitForSecondsRealtime::await_suspend(RoutineCoroutine h) const {
  RoutineScheduler::Current()->WaitSeconds(h, seconds, true);
}
void WaitForEndOfFrame::await_suspend(RoutineCoroutine h) const { RoutineScheduler::Current()->WaitEndOfFrame(h); }
void WaitForFixedUpdate::await_suspend(RoutineCoroutine h) const { RoutineScheduler::Current()->WaitFixed(h); }
void WaitUntil::await_suspend(RoutineCoroutine h) const { RoutineScheduler::Current()->WaitUntil(h, predicate); }

RoutineScheduler* RoutineScheduler::Current() { return t_current; }

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
  const std::size_t slot = SlotOf(id);
  // Comparing the whole id rejects a stale one: its slot may exist, but by now be empty or belong
  // to a later routine.
  return id != 0 && slot < m_slots.size() && m_slots[slot].id == id ? &m_slots[slot] : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
  return const_cast<RoutineScheduler*>(this)->Find(id);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component& owner) {
  if (!routine.Valid()) return {};
  std::size_t slot = m_slots.size();
  if (!m_freeSlots.empty()) {
    slot = m_freeSlots.back();
    m_freeSlots.pop_back();
  } else {
    m_slots.emplace_back();
  }
  const RoutineId id = (++m_starts << kSlotBits) | static_cast<RoutineId>(slot);
  RoutineCoroutine top = routine.Release();
  // The root id and the slot must be in place before the first Resume, since the routine may wait,
  // finish or stop itself during it.
  top.promise().root = id;
  m_slots[slot] = Entry{id, top, &owner};
  ++m_running;
  Resume(Waiter{id, top});
  // The handle is empty if the routine already ended during its first run.
  return Find(id) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Resume(const Waiter& w) {
  Entry* e = Find(w.root);
  if (!e || e->finished) return;
  {
    CurrentScope scope(this);
    // While this count is above 0, Stop only marks the entry, because destroying a frame that is
    // executing would pull it away from under itself.
    ++e->resuming;
    w.leaf.resume();
  }
  // The slots may have moved while the routine ran (it started others); look it up again.
  e = Find(w.root);
  if (!e) return;
  --e->resuming;
  if (e->finished && e->resuming == 0) Destroy(w.root);
}

void RoutineScheduler::Destroy(RoutineId id) {
  Entry* e = Find(id);
  if (!e) return;
  RoutineCoroutine top = e->top;
  *e = Entry{};
  // The slot is emptied and freed before the frame is destroyed, since destructors in the frame
  // may call back into the scheduler and must no longer find this id.
  m_freeSlots.push_back(static_cast<std::uint32_t>(SlotOf(id)));
  --m_running;
  // Destroying the top frame destroys the nested routines it is awaiting.
  top.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry* e = Find(handle.id);
  if (!e) return;
  if (e->resuming > 0) {
    // Stopped from inside itself: the frame is running, so it is destroyed once it yields.
    e->finished = true;
    return;
  }
  Destroy(handle.id);
}

template <class Pick>
void RoutineScheduler::StopStartedBefore(Pick stops) {
  // Routines started while these stop (from the destructors of their frames) are left
  // running. Slots are read by index each time, since stopping may add slots.
  const RoutineId startsSoFar = m_starts;
  for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
    const Entry& e = m_slots[slot];
    // If startsSoFar is 5, a routine started by a destructor during this loop has count 6 and is
    // passed over, even in a slot not yet visited.
    if (e.id == 0 || StartCountOf(e.id) > startsSoFar || !stops(e)) continue;
    // Copied because Stop clears the entry and may cause the slots to move, after which e must not
    // be read.
    const RoutineId id = e.id;
    Stop(RoutineHandle{id});
    // One still running goes on past its owner's end: it must not name the owner later.
    if (Entry* running = Find(id)) running->owner = nullptr;
  }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  StopStartedBefore([&owner](const Entry& e) { return e.owner == &owner; });
}

void RoutineScheduler::StopAll() {
  StopStartedBefore([](const Entry&) { return true; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  // False as soon as a routine has stopped itself, although its frame lives on until it yields.
  return e && !e->finished;
}

void RoutineScheduler::OnFinished(RoutineId root) {
  if (Entry* e = Find(root)) e->finished = true;
}

// Rethrows the exception to read its message and marks the routine finished. Destroying it is left
// to the caller: Resume does so after a throw in the body, ResumeFrameWaiters after one in a
// predicate.
void RoutineScheduler::OnFailed(RoutineId root, std::exception_ptr error) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Entry* e = Find(root);
  const std::string owner = e && e->owner ? m_describeOwner(*e->owner) : std::string("?");
  Log::Write(LogLevel::Exception, fmt::format("Routine of {} ended by an exception: {}", owner, what));
  if (e) e->finished = true;
}

void RoutineScheduler::WaitFrames(RoutineCoroutine h, int frames) {
  // The due frame is absolute: waiting 2 frames during frame 10 gives 12. The handle may be a
  // nested frame, so the root id is stored beside it.
  m_frameWaiters.push_back({m_time.FrameCount() + static_cast<std::uint64_t>(frames), {h.promise().root, h}});
}

void RoutineScheduler::WaitSeconds(RoutineCoroutine h, double seconds, bool realtime) {
  const double now = realtime ? m_time.UnscaledTime() : m_time.TimeSinceStart();
  (realtime ? m_realtime : m_scaled).push({now + seconds, m_sequence++, {h.promise().root, h}});
}

void RoutineScheduler::WaitEndOfFrame(RoutineCoroutine h) { m_endOfFrameWaiters.push_back({h.promise().root, h}); }

void RoutineScheduler::WaitFixed(RoutineCoroutine h) { m_fixedWaiters.push_back({h.promise().root, h}); }

void RoutineScheduler::WaitUntil(RoutineCoroutine h, std::function<bool()> predicate) {
  m_predicateWaiters.push_back({{h.promise().root, h}, std::move(predicate)});
}

void RoutineScheduler::ResumeTimed(TimedQueue& queue, double now) {
  // Only those due before this pass began; a routine that waits 0 s again waits a frame.
  std::vector<Waiter> due = TakeSpare(m_spareWaiters);
  while (!queue.empty() && queue.top().wakeAt <= now) {
    due.push_back(queue.top().waiter);
    queue.pop();
  }
  for (const auto& w : due) Resume(w);
  GiveBack(m_spareWaiters, due);
}

// Serves frame waits first, then scaled time, real time and predicates. A routine resumed in one
// stage that then waits on a later kind can be resumed again within the same call, for example by
// a wait of 0 seconds.
void RoutineScheduler::ResumeFrameWaiters(std::uint64_t frame) {
  std::vector<FrameWaiter> frames = TakeSpare(m_spareFrameWaiters);
  // Swapping leaves the member list free for waits filed by the routines resumed below; those not
  // yet due are put back first.
  frames.swap(m_frameWaiters);
  std::vector<Waiter> due = TakeSpare(m_spareWaiters);
  for (auto& fw : frames) {
    if (fw.frame <= frame)
      due.push_back(fw.waiter);
    else
      m_frameWaiters.push_back(fw);
  }
  GiveBack(m_spareFrameWaiters, frames);
  for (const auto& w : due) Resume(w);
  GiveBack(m_spareWaiters, due);

  ResumeTimed(m_scaled, m_time.TimeSinceStart());
  ResumeTimed(m_realtime, m_time.UnscaledTime());

  std::vector<PredicateWaiter> predicates = TakeSpare(m_sparePredicateWaiters);
  predicates.swap(m_predicateWaiters);
  for (auto& pw : predicates) {
    // Checked before the call, so the predicate of a stopped routine is not run again.
    if (!Find(pw.waiter.root)) continue;
    bool ready = false;
    try {
      ready = pw.predicate();
    } catch (...) {
      OnFailed(pw.waiter.root, std::current_exception());
      Stop(RoutineHandle{pw.waiter.root});
      continue;
    }
    if (ready)
      Resume(pw.waiter);
    else
      m_predicateWaiters.push_back(std::move(pw));
  }
  GiveBack(m_sparePredicateWaiters, predicates);
}

void RoutineScheduler::ResumeFixedWaiters() {
  std::vector<Waiter> due = TakeSpare(m_spareWaiters);
  // A routine that waits for the fixed step again lands in the emptied member list and stays there
  // until the next call, so this loop ends.
  due.swap(m_fixedWaiters);
  for (const auto& w : due) Resume(w);
  GiveBack(m_spareWaiters, due);
}

void RoutineScheduler::ResumeEndOfFrameWaiters() {
  std::vector<Waiter> due = TakeSpare(m_spareWaiters);
  due.swap(m_endOfFrameWaiters);
  // One routine may stop another further down this list; Resume then finds no entry for it and
  // leaves its destroyed frame alone.
  for (const auto& w : due) Resume(w);
  GiveBack(m_spareWaiters, due);
}

}  // namespace engine

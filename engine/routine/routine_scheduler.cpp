#include "engine/routine/routine_scheduler.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/loop/time.hpp"

namespace engine {

namespace {

// The spare buffer, empty, with the capacity of earlier passes. A pass that runs inside
// another finds none and starts from nothing, which stays correct.
template <class T>
std::vector<T> TakeSpare(std::vector<T>& spare) {
  std::vector<T> buffer = std::move(spare);
  spare.clear();
  buffer.clear();
  return buffer;
}

// Keeps the larger of the two buffers for the next pass.
template <class T>
void GiveBack(std::vector<T>& spare, std::vector<T>& used) {
  used.clear();
  if (used.capacity() > spare.capacity()) spare = std::move(used);
}

// The scheduler whose routine is being resumed; awaitables report to it. One world
// runs on one thread, so this is per thread.
thread_local RoutineScheduler* t_current = nullptr;

struct CurrentScope {
  RoutineScheduler* previous;
  explicit CurrentScope(RoutineScheduler* s) : previous(t_current) { t_current = s; }
  ~CurrentScope() { t_current = previous; }
};
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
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

RoutineHandle RoutineScheduler::Start(Routine routine, InstanceId owner, std::string ownerName) {
  if (!routine.Valid()) return {};
  const RoutineId id = m_nextId++;
  RoutineCoroutine top = routine.Release();
  top.promise().root = id;
  m_routines.emplace(id, Entry{top, owner, std::move(ownerName)});
  Resume(Waiter{id, top});
  return m_routines.count(id) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Resume(const Waiter& w) {
  auto it = m_routines.find(w.root);
  if (it == m_routines.end() || it->second.finished) return;
  {
    CurrentScope scope(this);
    ++it->second.resuming;
    w.leaf.resume();
  }
  // The entry may have been rehashed while the routine ran; look it up again.
  it = m_routines.find(w.root);
  if (it == m_routines.end()) return;
  --it->second.resuming;
  if (it->second.finished && it->second.resuming == 0) Destroy(w.root);
}

void RoutineScheduler::Destroy(RoutineId id) {
  auto it = m_routines.find(id);
  if (it == m_routines.end()) return;
  RoutineCoroutine top = it->second.top;
  m_routines.erase(it);
  // Destroying the top frame destroys the nested routines it is awaiting.
  top.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = m_routines.find(handle.id);
  if (it == m_routines.end()) return;
  if (it->second.resuming > 0) {
    // Stopped from inside itself: the frame is running, so it is destroyed once it yields.
    it->second.finished = true;
    return;
  }
  Destroy(handle.id);
}

void RoutineScheduler::StopAllOf(InstanceId owner) {
  std::vector<RoutineId> ids;
  for (const auto& [id, e] : m_routines)
    if (e.owner == owner) ids.push_back(id);
  for (RoutineId id : ids) Stop(RoutineHandle{id});
}

void RoutineScheduler::StopAll() {
  std::vector<RoutineId> ids;
  for (const auto& [id, _] : m_routines) ids.push_back(id);
  for (RoutineId id : ids) Stop(RoutineHandle{id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = m_routines.find(handle.id);
  return it != m_routines.end() && !it->second.finished;
}

void RoutineScheduler::OnFinished(RoutineId root) {
  auto it = m_routines.find(root);
  if (it != m_routines.end()) it->second.finished = true;
}

void RoutineScheduler::OnFailed(RoutineId root, std::exception_ptr error) {
  auto it = m_routines.find(root);
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const std::string owner = it != m_routines.end() ? it->second.ownerName : std::string("?");
  Log::Write(LogLevel::Exception, fmt::format("Routine of {} ended by an exception: {}", owner, what));
  if (it != m_routines.end()) it->second.finished = true;
}

void RoutineScheduler::WaitFrames(RoutineCoroutine h, int frames) {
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

void RoutineScheduler::ResumeFrameWaiters(std::uint64_t frame) {
  std::vector<FrameWaiter> frames = TakeSpare(m_spareFrameWaiters);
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
    if (!m_routines.count(pw.waiter.root)) continue;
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
  due.swap(m_fixedWaiters);
  for (const auto& w : due) Resume(w);
  GiveBack(m_spareWaiters, due);
}

void RoutineScheduler::ResumeEndOfFrameWaiters() {
  std::vector<Waiter> due = TakeSpare(m_spareWaiters);
  due.swap(m_endOfFrameWaiters);
  for (const auto& w : due) Resume(w);
  GiveBack(m_spareWaiters, due);
}

}  // namespace engine

#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/routine/routine.hpp"

namespace engine {

class Component;
class Time;

/// Runs the started routines of a world: keeps each one's coroutine frames, resumes them
/// when what they wait for has happened, and stops them with their owners.
/// Ties between routines that wake at the same time resolve in the order they began waiting.
/// It knows the owners only by address; the world tells it how a failing routine's log line
/// names one.
class RoutineScheduler {
 public:
  using DescribeOwner = std::string (*)(const Component& owner);
  RoutineScheduler(const Time& time, DescribeOwner describeOwner) : m_time(time), m_describeOwner(describeOwner) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Starts a routine for its owning component and runs it to its first wait. Returns an
  /// empty handle when it ended there already.
  /// @warning The owner must stop its routines (`StopAllOf`) before it is freed.
  RoutineHandle Start(Routine routine, const Component& owner);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return m_running; }

  // Phases of the frame loop.
  void ResumeFrameWaiters(std::uint64_t frame);
  void ResumeFixedWaiters();
  void ResumeEndOfFrameWaiters();

  // Called by the awaitables.
  static RoutineScheduler* Current();
  void WaitFrames(RoutineCoroutine h, int frames);
  void WaitSeconds(RoutineCoroutine h, double seconds, bool realtime);
  void WaitEndOfFrame(RoutineCoroutine h);
  void WaitFixed(RoutineCoroutine h);
  void WaitUntil(RoutineCoroutine h, std::function<bool()> predicate);
  void OnFinished(RoutineId root);
  void OnFailed(RoutineId root, std::exception_ptr error);

 private:
  // A started routine in its slot; slots are reused, ids never are (the slot is the id's
  // low half, a count of starts the high half), so starting allocates nothing once the
  // slots of earlier routines are free again.
  struct Entry {
    RoutineId id = 0;  // 0: a free slot
    RoutineCoroutine top;
    // Its routines stop together, and a failing one is logged under its name. Null once the
    // owner stopped it while it ran: it then belongs to no one.
    const Component* owner = nullptr;
    bool finished = false;
    int resuming = 0;
  };
  struct Waiter {
    RoutineId root;
    RoutineCoroutine leaf;
  };
  struct TimedWaiter {
    double wakeAt;
    std::uint64_t sequence;
    Waiter waiter;
    bool operator>(const TimedWaiter& o) const {
      return wakeAt != o.wakeAt ? wakeAt > o.wakeAt : sequence > o.sequence;
    }
  };
  struct FrameWaiter {
    std::uint64_t frame;
    Waiter waiter;
  };
  struct PredicateWaiter {
    Waiter waiter;
    std::function<bool()> predicate;
  };
  using TimedQueue = std::priority_queue<TimedWaiter, std::vector<TimedWaiter>, std::greater<>>;

  Entry* Find(RoutineId id);
  const Entry* Find(RoutineId id) const;
  // Stops the routines started before this call that `stops` picks.
  template <class Pick>
  void StopStartedBefore(Pick stops);
  void Resume(const Waiter& w);
  void Destroy(RoutineId id);
  void ResumeTimed(TimedQueue& queue, double now);

  const Time& m_time;
  DescribeOwner m_describeOwner;
  std::vector<Entry> m_slots;
  std::vector<std::uint32_t> m_freeSlots;
  std::size_t m_running = 0;
  RoutineId m_starts = 0;
  std::uint64_t m_sequence = 0;
  std::vector<FrameWaiter> m_frameWaiters;
  std::vector<PredicateWaiter> m_predicateWaiters;
  std::vector<Waiter> m_fixedWaiters;
  std::vector<Waiter> m_endOfFrameWaiters;
  TimedQueue m_scaled;
  TimedQueue m_realtime;
  // Buffers of earlier passes, kept with their capacity so that a frame's passes over the
  // waiters allocate nothing once the game runs steadily.
  std::vector<Waiter> m_spareWaiters;
  std::vector<FrameWaiter> m_spareFrameWaiters;
  std::vector<PredicateWaiter> m_sparePredicateWaiters;
};

}  // namespace engine

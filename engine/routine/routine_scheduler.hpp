#pragma once

#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/object/object.hpp"
#include "engine/routine/routine.hpp"

namespace engine {

class Time;

/// Runs the started routines of a world: keeps each one's coroutine frames, resumes them
/// when what they wait for has happened, and stops them with their owners.
/// Ties between routines that wake at the same time resolve in the order they began waiting.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : m_time(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Starts a routine for an owner (an object or component id; 0 for none) and runs it
  /// to its first wait. Returns an empty handle when it ended there already.
  RoutineHandle Start(Routine routine, InstanceId owner, std::string ownerName);
  void Stop(RoutineHandle handle);
  void StopAllOf(InstanceId owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return m_routines.size(); }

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
  struct Entry {
    RoutineCoroutine top;
    InstanceId owner = 0;
    std::string ownerName;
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

  void Resume(const Waiter& w);
  void Destroy(RoutineId id);
  void ResumeTimed(TimedQueue& queue, double now);

  const Time& m_time;
  std::unordered_map<RoutineId, Entry> m_routines;
  RoutineId m_nextId = 1;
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

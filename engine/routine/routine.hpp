#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/routine_frame_store.hpp"

namespace engine {

/// Identity of a started routine; 0 means none. Never reused within a run.
using RoutineId = std::uint64_t;

/// A resumable procedure advanced by the frame loop: a C++20 coroutine that returns
/// `Routine` and waits with `co_await` on one of the awaitables below or on another
/// `Routine`, which then runs nested to its end before this one continues.
///
/// A routine does nothing until it is started (`Component::StartRoutine`) or awaited;
/// it then runs at once up to its first wait. It stops with its owner: when the owning
/// component's object is deactivated or destroyed, or when it is stopped by its handle.
/// An exception thrown inside ends the whole routine (nested ones included) and is logged.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested
    RoutineId root = 0;                    // the started routine this frame belongs to

    // Frames come from the recycled store: starting a routine does not reach the heap once
    // a frame of its size has been freed before.
    static void* operator new(std::size_t size) { return RoutineFrameStore::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrameStore::Release(frame, size); }

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(m_handle, nullptr); }

  // Awaiting a routine runs it nested.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    m_handle.promise().continuation = parent;
    m_handle.promise().root = parent.promise().root;
    return m_handle;
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : m_handle(h) {}
  void Destroy() {
    if (m_handle) m_handle.destroy();
    m_handle = nullptr;
  }
  Handle m_handle;
};

/// Handle of a running routine, used to stop it or ask whether it still runs.
struct RoutineHandle {
  RoutineId id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

using RoutineCoroutine = std::coroutine_handle<Routine::promise_type>;

/// Resumes on the next frame (after `Update`), or after `frames` frames.
struct WaitFrames {
  int frames = 1;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(RoutineCoroutine h) const;
  void await_resume() const noexcept {}
};
inline WaitFrames NextFrame() { return WaitFrames{1}; }

/// Resumes on the first frame at which `seconds` of scaled game time have passed.
struct WaitForSeconds {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const;
  void await_resume() const noexcept {}
};

/// Like `WaitForSeconds` in unscaled time (the clock keeps running while time scale is 0).
struct WaitForSecondsRealtime {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after drawing.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const;
  void await_resume() const noexcept {}
};

/// Resumes after the next fixed physics step (contacts of that step delivered).
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine h) const;
  void await_resume() const noexcept {}
};

/// Resumes on the first frame at which the predicate holds; does not wait when it holds now.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(RoutineCoroutine h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine

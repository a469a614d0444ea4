#pragma once

#include <cstddef>

namespace engine {

/// Recycles the coroutine frames of routines, so that a game that keeps starting short
/// routines (an egg's landing, a piece's unloading) does not reach the heap for them. Frames
/// are kept in free lists by size class; a list that runs dry is refilled with a slab of
/// blocks taken at once, twice as many as the class had, so that the heap is asked a few
/// times while a game warms up and then no more.
///
/// A frame exists before any scheduler sees it (a `Routine` made and never started) and may
/// outlive a world, so the store belongs to the thread, not to a world. Its slabs go back to
/// the heap when the thread ends with every frame given back (or once the last one is).
/// @warning Per thread and not thread-safe: a frame is made and freed on the game thread.
class RoutineFrameStore {
 public:
  struct Counts {
    std::size_t heapAllocations = 0;  // slabs (and frames too big for a class) taken from the heap
    std::size_t handedOut = 0;        // frames handed out from the free lists
    std::size_t inUse = 0;            // of those, not given back yet
  };

  static void* Allocate(std::size_t size);
  static void Release(void* frame, std::size_t size) noexcept;
  static Counts CountsOfThisThread();
};

}  // namespace engine

#include "engine/routine/routine_frame_store.hpp"

#include <algorithm>
#include <iterator>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_FRAME_STORE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_FRAME_STORE_ASAN 1
#endif
#ifdef ENGINE_FRAME_STORE_ASAN
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

// Frames are rounded up to a granule; the largest class covers the biggest routines the game
// writes with room to spare. Larger frames go to the heap each time.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kFirstSlabBlocks = 8;

constexpr std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
constexpr std::size_t BlockSize(std::size_t sizeClass) { return sizeClass * kGranule; }

struct FreeBlock {
  FreeBlock* next;
};

// Heads each slab; a granule long, so that the blocks after it keep the heap's alignment.
struct Slab {
  Slab* next;
  std::size_t bytes;
};
static_assert(sizeof(Slab) <= kGranule);

// Plain data, so that it stays readable while the thread ends and until the last frame is
// given back (a routine held by another thread-local may be freed after the reaper ran).
struct State {
  FreeBlock* free[kClasses + 1];  // index 0 unused: class n holds blocks of n granules
  std::size_t blocks[kClasses + 1];
  Slab* slabs;
  RoutineFrameStore::Counts counts;
  bool threadEnded;
};
thread_local State t_state{};

void FreeSlabs() {
  while (Slab* slab = t_state.slabs) {
    t_state.slabs = slab->next;
    ENGINE_UNPOISON(slab, slab->bytes);
    ::operator delete(slab);
  }
  std::fill(std::begin(t_state.free), std::end(t_state.free), nullptr);
  std::fill(std::begin(t_state.blocks), std::end(t_state.blocks), 0);
}

// Gives the slabs back when the thread ends, if no frame is out then.
struct Reaper {
  bool armed = false;
  ~Reaper() {
    t_state.threadEnded = true;
    if (t_state.counts.inUse == 0) FreeSlabs();
  }
};
thread_local Reaper t_reaper;

void Push(std::size_t sizeClass, void* block) {
  auto* b = static_cast<FreeBlock*>(block);
  b->next = t_state.free[sizeClass];
  t_state.free[sizeClass] = b;
  // A frame resumed or read after its end is a fault the sanitiser should still catch.
  ENGINE_POISON(b, BlockSize(sizeClass));
}

void Refill(std::size_t sizeClass) {
  const std::size_t count = std::max(kFirstSlabBlocks, t_state.blocks[sizeClass]);
  const std::size_t bytes = kGranule + count * BlockSize(sizeClass);
  auto* slab = static_cast<Slab*>(::operator new(bytes));
  slab->next = t_state.slabs;
  slab->bytes = bytes;
  t_state.slabs = slab;
  t_state.blocks[sizeClass] += count;
  ++t_state.counts.heapAllocations;
  t_reaper.armed = true;
  auto* first = reinterpret_cast<unsigned char*>(slab) + kGranule;
  for (std::size_t i = count; i-- > 0;) Push(sizeClass, first + i * BlockSize(sizeClass));
}

}  // namespace

void* RoutineFrameStore::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c == 0 || c > kClasses) {
    ++t_state.counts.heapAllocations;
    return ::operator new(size);
  }
  if (!t_state.free[c]) Refill(c);
  FreeBlock* block = t_state.free[c];
  ENGINE_UNPOISON(block, BlockSize(c));
  t_state.free[c] = block->next;
  ++t_state.counts.handedOut;
  ++t_state.counts.inUse;
  return block;
}

void RoutineFrameStore::Release(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c == 0 || c > kClasses) {
    ::operator delete(frame);
    return;
  }
  Push(c, frame);
  if (--t_state.counts.inUse == 0 && t_state.threadEnded) FreeSlabs();
}

RoutineFrameStore::Counts RoutineFrameStore::CountsOfThisThread() { return t_state.counts; }

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace vantrel::device {

/// The device back button's handlers, in the order they were added; a press calls the last
/// one. Each handler belongs to an owner (the component that added it) and an owner holds at
/// most one, so a listener switched on twice still answers one press once. Adding and
/// removing may happen from any thread; presses are handled on the main thread.
class BackButtonHandlers {
 public:
  using Handler = std::function<void()>;

  /// Appends the owner's handler unless the owner has one already.
  static void Add(const void* owner, Handler handler);
  /// Takes out the owner's handler.
  static void Remove(const void* owner);
  static bool Contains(const void* owner);
  static std::size_t Count();
  /// Calls the last handler added and then removes that one handler only: a handler that the
  /// call itself added (the next popup's) stays. False when there was none.
  static bool CallLast();
  static void Clear();

 private:
  struct Entry {
    std::uint64_t id;
    const void* owner;
    Handler handler;
  };
  static inline std::mutex s_mutex;
  static inline std::vector<Entry> s_entries;
  static inline std::uint64_t s_nextId = 0;
};

}  // namespace vantrel::device

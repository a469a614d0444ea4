/*
 * Keeps one mutex-guarded list that pairs each static's address with the function that resets it.
 */
#include "core/runtime/static_slot.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace vantrel::runtime {

namespace {

struct Listed {
  void* slot;
  StaticRegistry::ResetFunction reset;
};

// Built on first use: slots may join during static initialisation of other files.
struct Registry {
  std::mutex lock;
  std::vector<Listed> slots;
};

Registry& Shared() {
  static Registry registry;
  return registry;
}

}  // namespace

// Duplicates are not filtered: an address added twice is counted and reset twice.
void StaticRegistry::Add(void* slot, ResetFunction reset) {
  Registry& registry = Shared();
  std::lock_guard guard(registry.lock);
  registry.slots.push_back({slot, reset});
}

void StaticRegistry::ResetAll() {
  Registry& registry = Shared();
  // Copied under the lock but walked outside it, since a reset that reached `Add` or `Count` would
  // lock the same non-recursive mutex again.
  std::vector<Listed> slots;
  {
    std::lock_guard guard(registry.lock);
    slots = registry.slots;
  }
  for (const Listed& listed : slots) listed.reset(listed.slot);
}

std::size_t StaticRegistry::Count() {
  Registry& registry = Shared();
  std::lock_guard guard(registry.lock);
  return registry.slots.size();
}

}  // namespace vantrel::runtime

/*
 * Keeps the back button's handlers in one static list, newest at the back, with the mutex held for
 * each access to it. Ids only grow, so they tell apart two registrations by the same owner.
 */
#include "core/device/back_button_handlers.hpp"

#include <algorithm>
#include <optional>

#include "engine/statics/static_reset.hpp"

namespace vantrel::device {

void BackButtonHandlers::Add(const void* owner, Handler handler) {
  const std::lock_guard lock(s_mutex);
  // A repeated Add drops the new handler; the old one keeps its function and its place in the
  // order.
  if (std::any_of(s_entries.begin(), s_entries.end(), [owner](const Entry& e) { return e.owner == owner; })) return;
  s_entries.push_back({++s_nextId, owner, std::move(handler)});
}

void BackButtonHandlers::Remove(const void* owner) {
  const std::lock_guard lock(s_mutex);
  // A reverse iterator's base() points one element past it, hence the std::next before erasing.
  const auto last = std::find_if(s_entries.rbegin(), s_entries.rend(), [owner](const Entry& e) { return e.owner == owner; });
  if (last != s_entries.rend()) s_entries.erase(std::next(last).base());
}

bool BackButtonHandlers::Contains(const void* owner) {
  const std::lock_guard lock(s_mutex);
  return std::any_of(s_entries.begin(), s_entries.end(), [owner](const Entry& e) { return e.owner == owner; });
}

std::size_t BackButtonHandlers::Count() {
  const std::lock_guard lock(s_mutex);
  return s_entries.size();
}

bool BackButtonHandlers::CallLast() {
  std::optional<Entry> called;
  {
    const std::lock_guard lock(s_mutex);
    if (s_entries.empty()) return false;
    called = s_entries.back();
  }
  // Called outside the lock: the handler usually hides a popup, which removes or adds handlers.
  called->handler();
  const std::lock_guard lock(s_mutex);
  // Matching by id spares a fresh registration: if entry 3 removes itself and adds itself again as
  // 4, entry 4 stays and nothing is erased here.
  std::erase_if(s_entries, [&](const Entry& e) { return e.id == called->id; });
  return true;
}

void BackButtonHandlers::Clear() {
  const std::lock_guard lock(s_mutex);
  s_entries.clear();
}

namespace {

// The handlers of components gone with their test's world are forgotten.
const engine::StaticReset kReset{&BackButtonHandlers::Clear};

}  // namespace

}  // namespace vantrel::device

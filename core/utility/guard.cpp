/*
 * Throws for failed argument checks while one process-wide switch is on. The text checks reduce
 * their input to present or absent and share CheckText, which builds the message only on failure
 * and leaves the throw to Check.
 */
#include "core/utility/guard.hpp"

#include <atomic>
#include <stdexcept>

#include "engine/statics/static_reset.hpp"

namespace vantrel::runtime {

namespace {
std::atomic<bool> s_enabled{true};

void CheckText(bool present, std::string_view name) {
  if (Guard::IsEnabled() && !present) Guard::Check(false, "Argument '" + std::string(name) + "' cannot be null or empty.");
}
}  // namespace

// Relaxed order is enough because the flag guards no other data.
bool Guard::IsEnabled() { return s_enabled.load(std::memory_order_relaxed); }

void Guard::SetEnabled(bool enabled) { s_enabled.store(enabled, std::memory_order_relaxed); }

void Guard::Check(bool condition, std::string_view message) {
  if (IsEnabled() && !condition) throw std::invalid_argument(std::string(message));
}

void Guard::AgainstNullOrEmptyString(const char* text, std::string_view name) {
  // The pointer is tested before it is read, so null and a text of length zero both count as
  // absent.
  CheckText(text && *text, name);
}

void Guard::AgainstNullOrEmptyString(std::string_view text, std::string_view name) { CheckText(!text.empty(), name); }

namespace {

// A test that turns the checks off leaves them on for the next one.
const engine::StaticReset kReset{[] { Guard::SetEnabled(true); }};

}  // namespace

}  // namespace vantrel::runtime

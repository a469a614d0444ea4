#include "services/monetisation/analytics/native_feature_toggle.hpp"

#include <functional>

#include "core/startup/game_context.hpp"
#include "engine/routine/routine.hpp"
#include "engine/log/log.hpp"

namespace vantrel {

namespace {
engine::Routine AtEndOfFrame(std::function<void()> action) {
  co_await engine::WaitForEndOfFrame{};
  action();
}
}  // namespace

const bool* NativeFeatureToggle::IsEnabled(std::string_view name) {
  const auto it = s_switched.find(name);
  return it == s_switched.end() ? nullptr : &it->second;
}

void NativeFeatureToggle::Switch(std::string_view name, bool on) {
  auto apply = [feature = std::string(name), on] {
    s_switched[feature] = on;
    engine::Log::Info("Native feature " + feature + (on ? " enabled" : " disabled"));
  };
  // Without a running context (start-up not through) the switch applies at once.
  if (yolkrise::GameContext::Instance())
    yolkrise::GameContext::StaticStartRoutine(AtEndOfFrame(apply));
  else
    apply();
}

}  // namespace vantrel

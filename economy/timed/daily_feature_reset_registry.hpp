#pragma once

#include <map>
#include <string>

#include "engine/object/ref.hpp"
#include "engine/statics/static_reset.hpp"

namespace yolkrise {

class DailyFeatureResetComponent;

/// The daily resets by name (exact, case-sensitive), for the features that look theirs up.
class DailyFeatureResetRegistry final {
 public:
  DailyFeatureResetRegistry() = delete;

  /// Adds the component under its name. A name already taken keeps its first component;
  /// the second is logged as a configuration error and left out, so start-up goes on.
  static void Register(DailyFeatureResetComponent* component);
  /// Removes the component's entry when it holds this component.
  static void UnregisterComponent(DailyFeatureResetComponent* component);
  /// The component registered under the name; null when none is (or it was destroyed).
  static DailyFeatureResetComponent* Find(const std::string& name);

  static void Reset() { s_components.clear(); }

 private:
  static inline std::map<std::string, engine::Ref<DailyFeatureResetComponent>, std::less<>> s_components;
  // The components registered go with their test's world.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise

#include "engine/platform/quality_levels.hpp"

#include "engine/statics/static_slot.hpp"

namespace engine {

namespace {
// The levels a phone's build offers, lowest first; a new install runs the middle one.
constexpr int kDefaultLevel = 2;
StaticSlot<int> s_current{kDefaultLevel};
StaticSlot<bool> s_appliedExpensive{false};
}  // namespace

const std::vector<std::string>& QualityLevels::Names() {
  static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return names;
}

int QualityLevels::Current() { return s_current; }

void QualityLevels::Set(int index, bool applyExpensiveChanges) {
  if (index < 0 || index >= static_cast<int>(Names().size())) return;
  s_current = index;
  s_appliedExpensive = applyExpensiveChanges;
}

bool QualityLevels::AppliedExpensiveChanges() { return s_appliedExpensive; }

}  // namespace engine

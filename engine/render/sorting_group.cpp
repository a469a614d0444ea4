/*
 * Lists each sorting group in a function-local static set from its enabling to its disabling, for
 * the draw order to read.
 */
#include "engine/render/sorting_group.hpp"

#include "engine/render/enabled_set.hpp"

namespace engine {

namespace {
EnabledSet<SortingGroup>& EnabledGroupList() {
  static EnabledSet<SortingGroup> groups;
  return groups;
}
}  // namespace

std::vector<SortingGroup*> SortingGroup::EnabledGroups() { return EnabledGroupList().Live(); }

void SortingGroup::OnEnable() { EnabledGroupList().Add(*this); }
void SortingGroup::OnDisable() { EnabledGroupList().Remove(*this); }

}  // namespace engine

#pragma once

#include <algorithm>
#include <vector>

#include "engine/object/object.hpp"
#include "engine/object/ref.hpp"  // FindObjectById

namespace engine {

/// The components of one kind that are enabled right now, in the order they were enabled.
/// Components add themselves in `OnEnable` and leave in `OnDisable`; entries are kept as
/// ids, so one that disappears without leaving reads as missing instead of dangling.
template <class T>
class EnabledSet {
 public:
  void Add(const T& component) { m_ids.push_back(component.GetInstanceId()); }
  void Remove(const T& component) {
    const InstanceId id = component.GetInstanceId();
    m_ids.erase(std::remove(m_ids.begin(), m_ids.end(), id), m_ids.end());
  }
  /// The live members, in enabling order; forgets the ids that no longer resolve.
  std::vector<T*> Live() {
    std::vector<T*> out;
    Live(out);
    return out;
  }
  /// The same into `out` (emptied first), which keeps its room between calls.
  void Live(std::vector<T*>& out) {
    out.clear();
    // With room to spare, so that a kept list grows seldom while members come and go.
    if (out.capacity() < m_ids.size()) out.reserve(2 * m_ids.size());
    std::erase_if(m_ids, [&](InstanceId id) {
      Object* object = FindObjectById(id);
      if (!object) return true;
      // Only members' ids are kept, and an id is never handed out again: what one still
      // finds is that member, so no cast has to search its bases.
      if (!object->IsPendingDestroy()) out.push_back(static_cast<T*>(object));
      return false;
    });
  }

 private:
  std::vector<InstanceId> m_ids;
};

}  // namespace engine

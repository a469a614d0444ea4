#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Root of the game's UI wrappers: one switch for whether the element catches pointer rays.
/// Nothing applies it on start: the wrapped element keeps its own setting until the
/// switch is first set.
class BaseUiComponent : public vantrel::runtime::VantrelBehaviour {
 public:
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) {
    m_raycastTarget = target;
    ApplyRaycastTarget(target);
  }

 protected:
  BaseUiComponent() = default;
  virtual void ApplyRaycastTarget(bool /*target*/) {}

 private:
  bool m_raycastTarget = true;
};

}  // namespace yolkrise

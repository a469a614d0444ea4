#pragma once

#include <deque>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/store/skin_display_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Loads its skin displays strictly one after another on its first frame, each starting
/// only once the one before it has called back.
class SkinDisplayLoaderComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SkinDisplayLoaderComponent")
 public:
  template <class V>
  friend void Fields(V& v, SkinDisplayLoaderComponent& c) {
    v("_SkinDisplays", c.m_skinDisplays);
  }

 protected:
  void Start() override;

 private:
  void LoadNextDisplay();

  std::vector<engine::Ref<SkinDisplayComponent>> m_skinDisplays;
  std::deque<engine::Ref<SkinDisplayComponent>> m_pendingDisplays;
};

}  // namespace yolkrise

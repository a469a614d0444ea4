#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/store/store_item_display_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Shows its store item displays on its first frame, each one after the one before it.
class StoreControllerComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("StoreControllerComponent")
 public:
  template <class V>
  friend void Fields(V& v, StoreControllerComponent& c) {
    v("_ItemDisplays", c.m_itemDisplays);
  }

 protected:
  void Start() override { StartRoutine(ShowItems()); }

 private:
  engine::Routine ShowItems();

  std::vector<engine::Ref<StoreItemDisplayComponent>> m_itemDisplays;
};

}  // namespace yolkrise

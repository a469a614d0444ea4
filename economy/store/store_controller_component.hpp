#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/store_item_database_object.hpp"
#include "economy/store/store_item_display_component.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Shows its store item displays on its first frame, each one after the one before it. It
/// carries the store's item database as its scene data gives it, for the store's screens.
class StoreControllerComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("StoreControllerComponent")
 public:
  const vantrel::runtime::StoreItemDatabaseObject& ItemDatabase() const { return m_itemDatabase; }

  template <class V>
  friend void Fields(V& v, StoreControllerComponent& c) {
    v("_ItemDatabase", c.m_itemDatabase);
    v("_ItemDisplays", c.m_itemDisplays);
  }

 protected:
  void Start() override { StartRoutine(ShowItems()); }

 private:
  engine::Routine ShowItems();

  vantrel::runtime::StoreItemDatabaseObject m_itemDatabase;
  std::vector<engine::Ref<StoreItemDisplayComponent>> m_itemDisplays;
};

}  // namespace yolkrise

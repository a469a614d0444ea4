#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/store_item_object.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Shows one store item's template under `Parent`, with an optional spinner while it loads.
class StoreItemDisplayComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("StoreItemDisplayComponent")
 public:
  /// Makes the item's template and places it under `Parent` at its origin (its scale stays
  /// as it came); ends when the instance is placed, or without one.
  engine::Routine InstantiateTemplate();
  const vantrel::runtime::StoreItemObject& Item() const { return m_item; }

  template <class V>
  friend void Fields(V& v, StoreItemDisplayComponent& c) {
    v("_Item", c.m_item);
    v("_Spinner", c.m_spinner);
    v("_Parent", c.m_parent);
  }

 private:
  vantrel::runtime::StoreItemObject m_item;
  engine::Ref<engine::GameObject> m_spinner;
  engine::Ref<engine::GameObject> m_parent;
};

}  // namespace yolkrise

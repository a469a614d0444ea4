#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/skins/store_item_object.hpp"

namespace vantrel::runtime {

/// The items of the maker's generic store model, in order.
struct StoreItemDatabaseObject {
  std::vector<StoreItemObject> Items;

  /// The first item of that name (never matched by its identifier); none without one.
  const StoreItemObject* GetItem(std::string_view name) const {
    const auto found = std::find_if(Items.begin(), Items.end(), [&](const StoreItemObject& item) { return item.StoreItemName == name; });
    return found == Items.end() ? nullptr : &*found;
  }
};

template <class V>
void Fields(V& v, StoreItemDatabaseObject& d) {
  v("Items", d.Items);
}

}  // namespace vantrel::runtime

#pragma once

#include <string>

#include "engine/assets/asset_reference.hpp"

namespace vantrel::runtime {

/// An item of the maker's generic store model, as far as it is shown: its name and the
/// object template that displays it.
struct StoreItemObject {
  std::string StoreItemName;
  engine::AssetReference TemplateAsset;
};

template <class V>
void Fields(V& v, StoreItemObject& s) {
  v("StoreItemName", s.StoreItemName);
  v("TemplateAsset", s.TemplateAsset);
}

}  // namespace vantrel::runtime

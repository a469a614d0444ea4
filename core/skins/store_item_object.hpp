#pragma once

#include <string>
#include <utility>

#include "engine/assets/asset_reference.hpp"

namespace vantrel::runtime {

/// An item of the maker's generic store model: its name, the object template that displays
/// it, and an identifier that stays the type's own (look-ups go by the name).
class StoreItemObject {
 public:
  StoreItemObject() = default;
  StoreItemObject(std::string name, engine::AssetReference templateAsset, std::string id = {})
      : StoreItemName(std::move(name)), TemplateAsset(std::move(templateAsset)), m_storeItemID(std::move(id)) {}

  std::string StoreItemName;
  engine::AssetReference TemplateAsset;

  template <class V>
  friend void Fields(V& v, StoreItemObject& s) {
    v("StoreItemID", s.m_storeItemID);
    v("StoreItemName", s.StoreItemName);
    v("TemplateAsset", s.TemplateAsset);
  }

 private:
  std::string m_storeItemID;
};

}  // namespace vantrel::runtime

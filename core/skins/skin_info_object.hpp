#pragma once

#include "engine/assets/asset_reference.hpp"

namespace vantrel::runtime {

/// A skin of the maker's generic store model, as far as it is shown: the object template
/// that displays it.
struct SkinInfoObject {
  engine::AssetReference TemplateAsset;
};

template <class V>
void Fields(V& v, SkinInfoObject& s) {
  v("TemplateAsset", s.TemplateAsset);
}

}  // namespace vantrel::runtime

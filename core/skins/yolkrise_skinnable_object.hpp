#pragma once

#include <vector>

#include "core/skins/skinnable_object.hpp"

namespace yolkrise {

/// A player skin: the bird's display and the looks of its eggs and bullets, each an
/// addressable prefab.
class YolkriseSkinnableObject : public vantrel::runtime::SkinnableObject {
 public:
  /// The plain egg.
  engine::AssetReference EggAsset;
  /// The first egg of a stack; may be unset.
  engine::AssetReference SpecialEggAsset;
  /// Looks shown in turn along the stack; may be empty.
  std::vector<engine::AssetReference> OrderedEggAsset;
  /// The bullets fired in fever mode.
  engine::AssetReference BulletAsset;
};

template <class V>
void Fields(V& v, YolkriseSkinnableObject& s) {
  v("Key", s.Key);
  v("DisplayAsset", s.DisplayAsset);
  v("EggAsset", s.EggAsset);
  v("SpecialEggAsset", s.SpecialEggAsset);
  v("OrderedEggAsset", s.OrderedEggAsset);
  v("BulletAsset", s.BulletAsset);
}

}  // namespace yolkrise

#pragma once

#include <vector>

#include "core/skins/skinnable_object.hpp"
#include "engine/render/sprite_library.hpp"

namespace yolkrise {

/// A player skin: the bird's display and the looks of its eggs and bullets, each an
/// addressable prefab, and the two icons popups and the store show.
class YolkriseSkinnableObject : public vantrel::runtime::SkinnableObject {
 public:
  void SetEggAsset(engine::AssetReference asset) { EggAsset = std::move(asset); }
  void SetBulletAsset(engine::AssetReference asset) { BulletAsset = std::move(asset); }
  void SetIconSprite(engine::Sprite sprite) { IconSprite = std::move(sprite); }

  /// The plain egg.
  engine::AssetReference EggAsset;
  /// The first egg of a stack; may be unset.
  engine::AssetReference SpecialEggAsset;
  /// Looks shown in turn along the stack; may be empty.
  std::vector<engine::AssetReference> OrderedEggAsset;
  /// The bullets fired in fever mode.
  engine::AssetReference BulletAsset;
  /// The skin's picture in reward popups and the store.
  engine::Sprite IconSprite;
  /// The skin's egg as an icon.
  engine::Sprite EggIconSprite;
};

template <class V>
void Fields(V& v, YolkriseSkinnableObject& s) {
  SkinnableObjectFields(v, s);
  v("EggAsset", s.EggAsset);
  v("SpecialEggAsset", s.SpecialEggAsset);
  v("OrderedEggAsset", s.OrderedEggAsset);
  v("BulletAsset", s.BulletAsset);
  v("IconSprite", s.IconSprite);
  v("EggIconSprite", s.EggIconSprite);
}

}  // namespace yolkrise

#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/image.hpp"

namespace yolkrise {

/// Puts a skin's icon on an image; the image shows only while it has a sprite.
class SkinPreviewImageComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SkinPreviewImageComponent")
 public:
  /// Loads the icon unless the key is empty or the one shown last.
  void ShowPlayerSkinIcon(const std::string& skinKey);
  /// Loads the egg icon every time.
  void ShowPlayerEggSkinIcon(const std::string& skinKey);
  void SetSprite(const engine::Sprite& sprite);
  engine::ui::Image* GetImage() const { return m_image.Get(); }
  const std::string& CurrentPreviewID() const { return m_currentPreviewId; }

  template <class V>
  friend void Fields(V& v, SkinPreviewImageComponent& c) {
    v("_Image", c.m_image);
    v("_ToggleSpriteOnCreate", c.m_toggleSpriteOnCreate);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Image> m_image;
  bool m_toggleSpriteOnCreate = true;
  std::string m_currentPreviewId;
};

}  // namespace yolkrise

#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace yolkrise {

/// The store badge for downloading the game, on an image of its own object. The game is
/// sold on Google Play only, so the App Store badge is kept but never shown.
class AppDownloadBanner : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("AppDownloadBanner")
 public:
  template <class V>
  friend void Fields(V& v, AppDownloadBanner& c) {
    v("_GooglePlayBanner", c.m_googlePlay);
    v("_AppStoreBanner", c.m_appStore);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sprite m_googlePlay;
  engine::Sprite m_appStore;
  engine::Ref<engine::ui::Image> m_image;
};

}  // namespace yolkrise

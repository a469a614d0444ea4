#pragma once

#include <memory>
#include <optional>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/crosspromo/cross_promo_source.hpp"

namespace vantrel::cross_promo {

/// A panel that shows one promoted game of its placement (title as it is, tagline localised,
/// the looping preview) while it is enabled, and opens the game's store page when pressed.
/// Enabled before anything is ready it stays hidden and fills itself on the next rebuild of
/// the lists or finished download. The preview shows the promotion's downloaded picture under
/// the looping video (the desktop's player draws nothing). It does not rotate while it stays enabled; the next
/// enabling asks again. The store page opens only through the platform's URL opener, which
/// takes https and the store's own form alone; a game the player already has is started
/// instead, and the panel's action says so.
class CrossPromoPanelController : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("CrossPromoPanelController")
 public:
  static constexpr int kMinimumAndroidApiLevel = 21;

  void OnPlayButtonClicked();
  const std::optional<CrossPromoShown>& Displayed() const { return m_displayed; }
  CrossPromoType Type() const { return static_cast<CrossPromoType>(m_type); }

  template <class V>
  friend void Fields(V& v, CrossPromoPanelController& c) {
    v("_Type", c.m_type);
    v("_ContentPanel", c.m_contentPanel);
    v("_TitleText", c.m_titleText);
    v("_TaglineText", c.m_taglineText);
    v("_PlayButton", c.m_playButton);
    v("_PreviewPicture", c.m_previewPicture);
    v("_ActionText", c.m_actionText);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void HandleReady(const CrossPromosReadyMessage&);
  void HandleDownloaded(const CrossPromoAssetDownloadedMessage&);
  void SetContentShown(bool shown);
  // The downloaded picture in the preview, when it reads as one; else the preview's own box.
  void ShowPicture(const std::string& path);

  int m_type = 0;
  engine::Ref<engine::GameObject> m_contentPanel;
  engine::Ref<yolkrise::RichTextComponent> m_titleText;
  engine::Ref<yolkrise::RichTextComponent> m_taglineText;
  engine::Ref<engine::ui::Button> m_playButton;
  engine::Ref<engine::ui::Image> m_previewPicture;
  // What a press does: play the game the player has, or get it from the store. Optional.
  engine::Ref<yolkrise::RichTextComponent> m_actionText;
  std::unique_ptr<engine::SpriteCache> m_pictures;  // the promotion's folder, its textures kept
  std::optional<CrossPromoShown> m_displayed;
  bool m_subscribed = false;
};

}  // namespace vantrel::cross_promo

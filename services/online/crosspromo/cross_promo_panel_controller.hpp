#pragma once

#include <cstdint>
#include <memory>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "services/online/crosspromo/cross_promo_config.hpp"
#include "ui/components/base_text_component.hpp"

namespace vantrel::crosspromo {
class CrossPromoItem;
class CrossPromosReadyMessage;
class CrossPromoAssetDownloadedMessage;
}  // namespace vantrel::crosspromo

namespace yolkrise {

/// A panel that promotes one of the maker's other games in its placement: the game's title,
/// its tagline and its looping preview; a press opens the game's store page (only through
/// `engine::UrlOpener`, which opens nothing but https and store addresses). It asks for a
/// promotion each time it is enabled, and again on each rebuild of the lists or finished
/// download while it has none, so a panel enabled too early fills itself later.
class CrossPromoPanelController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("CrossPromoPanelController")
 public:
  static constexpr int kMinimumApiLevel = 21;

  void OnPlayButtonClicked();
  const vantrel::crosspromo::CrossPromoItem* Displayed() const { return m_displayed.get(); }

  template <class V>
  friend void Fields(V& v, CrossPromoPanelController& c) {
    v("_Type", c.m_typeNumber);
    v("_ContentPanel", c.m_contentPanel);
    v("_TitleText", c.m_titleText);
    v("_TaglineText", c.m_taglineText);
    v("_Button", c.m_button);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void HandleReady(const vantrel::crosspromo::CrossPromosReadyMessage& message);
  void HandleDownloaded(const vantrel::crosspromo::CrossPromoAssetDownloadedMessage& message);

  std::int32_t m_typeNumber = 0;  // a `CrossPromoType`
  engine::Ref<engine::GameObject> m_contentPanel;
  engine::Ref<BaseTextComponent> m_titleText;
  engine::Ref<BaseTextComponent> m_taglineText;
  engine::Ref<engine::ui::Button> m_button;
  int m_clickListener = 0;
  // Shared with the feature's lists, so a rebuild meanwhile leaves it whole.
  std::shared_ptr<vantrel::crosspromo::CrossPromoItem> m_displayed;
};

}  // namespace yolkrise

#pragma once

#include <memory>
#include <string>

#include "core/config/variable.hpp"
#include "core/game_events/game_event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"

namespace engine::ui {
class Button;
}

namespace yolkrise {

/// A store button (the title's remove-ads): while enabled, a press of the button of its
/// object raises `ClickedEvent` with a `StringVariable` holding `AndroidSku`, filled once on
/// the first frame; the billing feature listens and buys that product. A press before the
/// first frame raises the event without a variable, which buys nothing.
class PurchaseButton final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PurchaseButton")
 public:
  static constexpr const char* kDefaultSku = "com.vantrel.project.id";

  engine::AssetRef<vantrel::runtime::GameEvent> ClickedEvent;
  std::string AndroidSku = kDefaultSku;
  /// The product id on the other mobile platform; nothing on Android reads it.
  std::string IOSSku = kDefaultSku;

  void HandleClick();
  const vantrel::StringVariable* SkuVariable() const { return m_skuVariable.get(); }

  template <class V>
  friend void Fields(V& v, PurchaseButton& b) {
    v("ClickedEvent", b.ClickedEvent);
    v("AndroidSku", b.AndroidSku);
    v("IOSSku", b.IOSSku);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<vantrel::StringVariable> m_skuVariable;
  engine::Ref<engine::ui::Button> m_button;
  int m_clickListener = 0;
};

}  // namespace yolkrise

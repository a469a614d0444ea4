#include "services/monetisation/purchases/purchase_button.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"

namespace yolkrise {

void PurchaseButton::Awake() { m_button = GetGameObject().GetComponent<engine::ui::Button>(); }

void PurchaseButton::Start() {
  m_skuVariable = std::make_shared<vantrel::StringVariable>();
  m_skuVariable->Value = AndroidSku;
}

void PurchaseButton::OnEnable() {
  if (engine::ui::Button* button = m_button.Get()) m_clickListener = button->OnClick().AddListener([this] { HandleClick(); });
}

void PurchaseButton::OnDisable() {
  if (engine::ui::Button* button = m_button.Get()) button->OnClick().RemoveListener(m_clickListener);
  m_clickListener = 0;
}

void PurchaseButton::HandleClick() {
  if (const auto event = ClickedEvent.Load()) event->Raise(m_skuVariable.get());
}

}  // namespace yolkrise

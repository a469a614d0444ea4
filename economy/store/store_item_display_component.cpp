/*
 * Loads one store item's template and places the instance, in a routine the caller can await to
 * show items in sequence.
 */
#include "economy/store/store_item_display_component.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"

namespace yolkrise {

engine::Routine StoreItemDisplayComponent::InstantiateTemplate() {
  co_await engine::NextFrame();  // as every asynchronous load: never done in the frame that asks
  auto made = vantrel::assets::AddressedAssetInstantiator::InstantiateObjectAsync(m_item.TemplateAsset, nullptr);
  co_await made;
  // Switched off before the result is looked at, so a load that made nothing does not leave the
  // spinner showing.
  if (engine::GameObject* spinner = m_spinner.Get()) spinner->SetActive(false);
  if (engine::GameObject* instance = made.Result().Get()) {
    engine::Transform& placed = instance->GetTransform();
    placed.SetParent(m_parent ? &m_parent->GetTransform() : &GetTransform(), false);
    placed.SetLocalPosition({});
  }
}

}  // namespace yolkrise

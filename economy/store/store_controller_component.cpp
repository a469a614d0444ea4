/*
 * Awaits each display's routine before it starts the next; references that yield no display are
 * skipped.
 */
#include "economy/store/store_controller_component.hpp"

namespace yolkrise {

engine::Routine StoreControllerComponent::ShowItems() {
  for (const engine::Ref<StoreItemDisplayComponent>& ref : m_itemDisplays)
    if (StoreItemDisplayComponent* display = ref.Get()) co_await display->InstantiateTemplate();
}

}  // namespace yolkrise

#pragma once

#include <functional>
#include <string>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/text/composite_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/selectable.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// The small moves every screen makes on the elements of its template; each does nothing
/// for an element the template left unset.

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
  if (C* c = component.Get()) c->GetGameObject().SetActive(shown);
}

inline void LocaliseText(const engine::Ref<BaseTextComponent>& text, const std::string& key, engine::text::FormatArgs args = {}) {
  if (BaseTextComponent* t = text.Get()) t->SetLocalisedTextFormat(key, std::move(args));
}

inline void WriteText(const engine::Ref<BaseTextComponent>& text, std::string value) {
  if (BaseTextComponent* t = text.Get()) t->SetText(std::move(value));
}

/// Lets the control on the object take taps or not; `IsInteractable` answers true for an
/// object without one.
inline void SetInteractable(const engine::Ref<engine::GameObject>& object, bool interactable) {
  engine::GameObject* o = object.Get();
  if (auto* selectable = o ? o->GetComponent<engine::ui::Selectable>() : nullptr) selectable->SetInteractable(interactable);
}

inline bool IsInteractable(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  const auto* selectable = o ? o->GetComponent<engine::ui::Selectable>() : nullptr;
  return !selectable || selectable->Interactable();
}

/// Calls the handler on each click of the engine button on the object.
inline void OnClick(const engine::Ref<engine::GameObject>& object, std::function<void()> handler) {
  engine::GameObject* o = object.Get();
  if (auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr) button->OnClick().AddListener(std::move(handler));
}

}  // namespace yolkrise

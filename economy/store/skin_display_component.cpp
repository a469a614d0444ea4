#include "economy/store/skin_display_component.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"

namespace yolkrise {

void SkinDisplayComponent::InstantiateSkin(Loaded callback) {
  m_loadRoutine = StartRoutine(LoadRoutine(std::move(callback)));
}

void SkinDisplayComponent::OnDisable() {
  // The routine stops with the component; the callback is left uncalled.
  if (m_loadRoutine) StopRoutine(m_loadRoutine);
  m_loadRoutine = {};
}

engine::Routine SkinDisplayComponent::LoadRoutine(Loaded callback) {
  co_await engine::NextFrame();  // as every asynchronous load: never done in the frame that asks
  auto made = vantrel::assets::AddressedAssetInstantiator::InstantiateObjectAsync(m_skin.TemplateAsset, nullptr);
  co_await made;
  if (engine::GameObject* spinner = m_spinner.Get()) spinner->SetActive(false);
  engine::GameObject* instance = made.Result().Get();
  if (instance) {
    engine::Transform& placed = instance->GetTransform();
    placed.SetParent(m_skinParent ? &m_skinParent->GetTransform() : &GetTransform(), false);
    placed.SetLocalPosition({});
    placed.SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  m_loadRoutine = {};
  if (callback) callback(instance);
}

}  // namespace yolkrise

/*
 * Loads a skin's display object in a coroutine and places it below this component's object. The
 * public load calls filter out empty and repeated requests, then hand over to one shared routine.
 * That routine takes a serial number and compares it after each wait, so only the newest load may
 * place a display or report a failure.
 */
#include "core/skins/skinnable_display_component.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/logging/log_utility.hpp"
#include "core/utility/scene_object_utility.hpp"

namespace vantrel::runtime {

void SkinnableDisplayComponent::Start() {
  // Calls the routine directly, as LoadDisplayAsync would find the reference equal to the
  // remembered one and do nothing.
  if (m_loadOnStart && m_asset) StartRoutine(InstantiateDisplay(m_asset, {}, false));
}

engine::Routine SkinnableDisplayComponent::LoadDisplayAsync(const SkinnableObject* skin, bool mirrored) {
  static const engine::AssetReference none;
  return LoadDisplayAsync(skin ? skin->Asset() : none, mirrored);
}

engine::Routine SkinnableDisplayComponent::LoadDisplayAsync(const engine::AssetReference& asset, bool mirrored) {
  if (!asset || asset == m_asset) return {};
  // Remembered before the load ends, so the same request made meanwhile does not start a second
  // one.
  m_asset = asset;
  return InstantiateDisplay(asset, {}, mirrored);
}

engine::Routine SkinnableDisplayComponent::LoadDisplayAsync(const std::string& address) {
  if (address.empty() || address == m_currentAddress) return {};
  m_currentAddress = address;
  return InstantiateDisplay({}, address, false);
}

void SkinnableDisplayComponent::UnloadCurrentDisplay() {
  // Made by the asset instantiator, so it goes back through the asset system, which also
  // gives back the hold on its template.
  SceneObjectUtility::ReleaseInstance(m_display.Get(), true);
  m_display.Reset();
}

std::uint64_t SkinnableDisplayComponent::BeginLoad() {
  UnloadCurrentDisplay();
  m_hasLoaded = false;
  // Counting starts at 1, so a serial never equals the 0 that means idle. If load 1 is waiting
  // when load 2 begins, load 1 finds 2 here and gives up.
  m_loadingSerial = ++m_nextSerial;
  return m_loadingSerial;
}

engine::Routine SkinnableDisplayComponent::InstantiateDisplay(engine::AssetReference asset, std::string address,
                                                              bool mirrored) {
  const std::uint64_t serial = BeginLoad();
  co_await engine::NextFrame();  // an asynchronous load never completes in the frame that asked
  if (m_loadingSerial != serial) co_return;  // a later load took over
  auto made = asset ? assets::AddressedAssetInstantiator::InstantiateObjectAsync(asset, &GetTransform())
                    : assets::AddressedAssetInstantiator::InstantiateObjectAsync(address);
  co_await made;
  if (m_loadingSerial != serial) {
    SceneObjectUtility::ReleaseInstance(made.Result().Get(), true);
    co_return;
  }
  // Cleared before the events are raised, so their listeners already see the load as over.
  m_loadingSerial = 0;
  if (!made.Result()) {
    FailLoad(asset, address);
    co_return;
  }
  PlaceDisplay(made.Result(), mirrored);
  if (m_finishedLoading.HasSubscribers()) m_finishedLoading.Raise();
}

void SkinnableDisplayComponent::PlaceDisplay(engine::Ref<engine::GameObject> made, bool mirrored) {
  m_display = std::move(made);
  engine::Transform& shown = m_display->GetTransform();
  shown.SetParent(&GetTransform(), false);
  shown.SetLocalPosition({});
  shown.SetLocalRotation(0.0f);
  if (mirrored) shown.SetLocalScale({-1.0f, 1.0f, 1.0f});
  m_hasLoaded = true;
}

void SkinnableDisplayComponent::FailLoad(const engine::AssetReference& asset, const std::string& address) {
  LogUtility::Warning("Skin display '{0}' could not be loaded", asset ? asset.RuntimeKey() : address);
  // Forgotten, so that asking for it again (once it exists) loads it.
  if (asset) m_asset = {};
  if (!address.empty()) m_currentAddress.clear();
  m_finishedLoading.RemoveAll();
  // Raised last, when the failed request is forgotten, so a listener can ask for it again.
  m_failedLoading.Raise();
}

}  // namespace vantrel::runtime

#include "core/skins/skinnable_display_component.hpp"

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/logging/log_utility.hpp"
#include "core/utility/scene_object_utility.hpp"

namespace vantrel::runtime {

engine::Routine SkinnableDisplayComponent::LoadDisplayAsync(const SkinnableObject* skin, bool flag) {
  static const engine::AssetReference none;
  return LoadDisplayAsync(skin ? skin->Asset() : none, flag);
}

engine::Routine SkinnableDisplayComponent::LoadDisplayAsync(const engine::AssetReference& asset, bool /*flag*/) {
  if (!asset || asset == m_shownAsset) return {};
  return LoadDisplay(asset);
}

engine::Routine SkinnableDisplayComponent::LoadDisplay(engine::AssetReference asset) {
  SceneObjectUtility::ReleaseInstance(m_display.Get(), true);
  m_display.Reset();
  m_shownAsset = {};
  const std::uint64_t serial = ++m_nextSerial;
  m_loadingSerial = serial;

  co_await engine::NextFrame();  // an asynchronous load never completes in the frame that asked
  if (m_loadingSerial != serial) co_return;  // a later load took over
  auto made = assets::AddressedAssetInstantiator::InstantiateObjectAsync(asset, &GetTransform());
  co_await made;
  if (m_loadingSerial != serial) {
    SceneObjectUtility::ReleaseInstance(made.Result().Get(), true);
    co_return;
  }
  m_display = made.Result();
  if (!m_display) LogUtility::Warning("Skin display '{0}' could not be loaded", asset.RuntimeKey());
  m_shownAsset = asset;
  m_loadingSerial = 0;
  m_finishedLoading.Raise();
}

}  // namespace vantrel::runtime

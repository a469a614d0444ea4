#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/asset_load_result.hpp"
#include "core/facades/remote_skins_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skinnable_object.hpp"

namespace yolkrise {

/// Loads the skins published after shipping (content label "remote_skinnable") at start-up
/// and, until they have been applied whole, again at every level start and every return to
/// the foreground. The content arrives through the addressable assets' bundle checks; from
/// it the manager hands sprite atlases to `SpriteAtlasBindingManager`, product skins to the
/// player skin database and skin unlock rules, with the player's saved progress, to the rule
/// database, then tells observers (`RemoteSkinsAddedMessage`, `RemoteSkinRulesAddedMessage`).
///
/// Content may not take over what shipped: a skin key or rule ID that a shipped skin or rule
/// uses is refused, and a rule must name its rewards by skin keys the player skin database
/// holds (its own content's, or shipped ones), need at least 1 of progress and cost no
/// less than nothing.
class RemoteSkinsManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public vantrel::runtime::IOrderedGameComponent,
                                    public IRemoteSkinsManager {
  ENGINE_COMPONENT("RemoteSkinsManagerComponent")
 public:
  static constexpr const char* kRemoteSkinsLabel = "remote_skinnable";
  static constexpr const char* kDidClearAllCacheFlagKey = "did_clear_all_cache_flag_key";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::RemoteSkinsManager;
  }

  void FetchRemoteSkinAssets() override;
  void RefreshRemoteSkins() override;
  bool DidLoadRemoteSkins() const override { return m_didLoad; }
  std::shared_ptr<vantrel::assets::IAssetGroup> RemoteSkinListAsset() const override { return m_remoteSkinListAsset; }
  bool IsFetching() const { return m_isFetching; }
  bool IsInitialised() const { return m_isInitialised; }

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static void ClearDownloadCacheOnce();
  void HandleLoaded(const vantrel::assets::AssetLoadResult& result);
  engine::Routine ApplyRemoteSkins(std::shared_ptr<vantrel::assets::IAssetGroup> group);
  // Each is false when the content cannot be applied whole; `malformed` stops the apply.
  bool AddSkins(const std::vector<std::shared_ptr<vantrel::runtime::SkinnableObject>>* skins, bool& malformed);
  bool AddRules(const std::vector<std::shared_ptr<SkinUnlockRule>>* rules);
  // False, logged, for a rule the game must not take; its rewards are resolved on the way.
  bool AcceptRule(SkinUnlockRule& rule) const;

  std::shared_ptr<vantrel::assets::IAssetGroup> m_remoteSkinListAsset;
  bool m_didLoad = false;
  bool m_isFetching = false;
  bool m_isInitialised = false;
  std::set<std::string> m_addedSkinKeys;
  std::set<std::string> m_addedRuleIds;
};

}  // namespace yolkrise

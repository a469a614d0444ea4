/*
 * Brings remote skins into the game's databases in stages. FetchRemoteSkinAssets requests the
 * labelled group, HandleLoaded takes the answer, and ApplyRemoteSkins works through atlases, skins
 * and rules with a frame between them. Skins must come before rules, because AcceptRule looks up
 * each reward in the skin database. m_isFetching keeps a second request from starting while one is
 * open, and m_didLoad, set once skins and rules have gone in whole, ends the retries. The two sets
 * of added names let a repeated apply pass over what is already in.
 */
#include "economy/store/remote_skins_manager_component.hpp"

#include "core/assets/asset_group_factory.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/build_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/plain_key.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/remote_skin_rules_added_message.hpp"
#include "core/skins/remote_skins_added_message.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "economy/store/sprite_atlas_binding_manager.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace yolkrise {

namespace {

using vantrel::SettingsStoreUtility;
using vantrel::runtime::BuildInfo;
using vantrel::runtime::LogUtility;
using vantrel::runtime::SkinnableObject;

void DebugLog(std::string_view text) {
  if (BuildInfo::IsDebugBuild()) LogUtility::Verbose(text);
}

void LogMissingAsset(const std::string& what) {
  LogUtility::Verbose("-=-=-=-=-=-=->>>> Remote Skins Manager - missing asset from assetbundle: {0}", what);
}

}  // namespace

engine::Routine RemoteSkinsManagerComponent::InitialiseComponent() {
  // Runs before the fetch, so the clearing cannot remove what this start downloads.
  ClearDownloadCacheOnce();
  RemoteSkinsUtility::Register(this);
  FetchRemoteSkinAssets();
  // Says only that the first fetch was requested, not that content has arrived: start-up does not
  // wait for it. From here on OnApplicationPause may fetch again.
  m_isInitialised = true;
  co_return;
}

void RemoteSkinsManagerComponent::ClearDownloadCacheOnce() {
  if (SettingsStoreUtility::GetBool(kDidClearAllCacheFlagKey, false)) return;
  const bool cleared = engine::Addressables::ClearCache();
  LogUtility::Verbose("-=-=-=-=-=-=-=->>>> CACHED CLEARED SUCCESSFULLY?: {0}", cleared ? "True" : "False");
  // Whatever the answer: a cache that cannot be cleared is not tried again at every start.
  SettingsStoreUtility::SetBool(kDidClearAllCacheFlagKey, true);
}

void RemoteSkinsManagerComponent::RefreshRemoteSkins() {
  if (!m_didLoad) FetchRemoteSkinAssets();
}

void RemoteSkinsManagerComponent::OnApplicationPause(bool paused) {
  if (!paused && m_isInitialised && !m_didLoad) FetchRemoteSkinAssets();
}

void RemoteSkinsManagerComponent::OnDestroy() {
  // Unregisters only itself: if another manager has registered since, its registration must stand.
  if (RemoteSkinsUtility::IsRegistered(this)) RemoteSkinsUtility::Register(nullptr);
}

void RemoteSkinsManagerComponent::FetchRemoteSkinAssets() {
  DebugLog("-=-=-=-=->>> CURRENTLY FETCHING REMOTE SKINS!");
  if (m_isFetching) return;
  m_isFetching = true;
  m_remoteSkinListAsset =
      vantrel::assets::AssetGroupFactory::GetAssets(vantrel::assets::AssetSource::Addressables, kRemoteSkinsLabel);
  // The group may answer after this manager has gone with its scene.
  const engine::Ref<RemoteSkinsManagerComponent> self(this);
  auto loaded = [self](const vantrel::assets::AssetLoadResult& result) {
    if (RemoteSkinsManagerComponent* manager = self.Get()) manager->HandleLoaded(result);
  };
  if (m_remoteSkinListAsset) {
    m_remoteSkinListAsset->Load(loaded);
  } else {
    // A missing group is reported through the same handler as a failed load. HandleLoaded then
    // clears m_isFetching; if it stayed set, each later fetch would return early.
    loaded({false, vantrel::assets::AssetLoadErrorCode::RuntimeAssetsError, "Skin database asset is null"});
  }
}

void RemoteSkinsManagerComponent::HandleLoaded(const vantrel::assets::AssetLoadResult& result) {
  m_isFetching = false;
  if (!result.IsSuccess) {
    // Shipped skins are untouched; the next level start or return to the foreground tries again.
    // A label the catalogue does not know is the usual case: nothing has been published.
    const std::string line = std::string("Remote skins '") + kRemoteSkinsLabel + "' could not be loaded: " + result.Message;
    if (result.ErrorCode == vantrel::assets::AssetLoadErrorCode::KeyException) {
      LogUtility::Verbose("{0}", line);
    } else {
      engine::Log::Warning(line);
    }
    // Nothing of a failed fetch counts as loaded: atlas requests wait for the next one.
    if (m_remoteSkinListAsset) m_remoteSkinListAsset->Unload();
    return;
  }
  // The routine gets its own shared pointer, so the group stays alive across the waits even if a
  // later fetch replaces the member.
  StartRoutine(ApplyRemoteSkins(m_remoteSkinListAsset));
}

engine::Routine RemoteSkinsManagerComponent::ApplyRemoteSkins(std::shared_ptr<vantrel::assets::IAssetGroup> group) {
  if (!group) co_return;
  // Atlases go first, so the binding manager has them before observers hear of the new skins.
  if (auto atlases = group->GetAssetsOfType<engine::SpriteAtlas>())
    SpriteAtlasBindingManager::Instance()->ApplyRemoteSkinSpriteAtlases(*atlases);
  co_await engine::NextFrame();

  const auto skins = group->GetAssetsOfType<SkinnableObject>();
  bool malformed = false;
  const bool addedSkins = AddSkins(skins ? &*skins : nullptr, malformed);
  // Only a malformed list stops here. After a missing or refused skin the rules are still applied,
  // but m_didLoad stays false.
  if (malformed) co_return;
  co_await engine::NextFrame();

  const auto rules = group->GetAssetsOfType<SkinUnlockRule>();
  const bool addedRules = AddRules(rules ? &*rules : nullptr);
  co_await engine::NextFrame();
  // If all skins went in but one rule was refused, this is true && false: the content is fetched
  // again at the next chance, and the entries already added are skipped.
  m_didLoad = addedSkins && addedRules;
}

bool RemoteSkinsManagerComponent::AddSkins(const std::vector<std::shared_ptr<SkinnableObject>>* skins, bool& malformed) {
  if (!skins || skins->empty()) {
    LogMissingAsset("Skinnable Objects are empty or null!");
    return false;
  }
  bool whole = true;
  for (const std::shared_ptr<SkinnableObject>& skin : *skins) {
    if (!skin) {
      LogMissingAsset("a skin that did not load");
      return false;
    }
    if (!std::dynamic_pointer_cast<YolkriseSkinnableObject>(skin)) {
      engine::Log::Warning("Remote skin '" + skin->SkinKey() +
                           "' is not a player skin of this game: the remote skins are not applied");
      malformed = true;
      return false;
    }
    // Must precede the database check below: a skin added by an earlier apply is now found there
    // and would be refused as if it had shipped.
    if (m_addedSkinKeys.contains(skin->SkinKey())) continue;  // added by an earlier apply
    if (!IsPlainKey(skin->SkinKey()) || PlayerSkinDatabaseService::FindSkin(skin->SkinKey())) {
      // A shipped skin's key would share its ownership and its place in the store.
      engine::Log::Warning("Refused the remote skin '" + skin->SkinKey() + "': its key is not plain or names a shipped skin");
      whole = false;
      continue;
    }
    PlayerSkinDatabaseService::Add(skin);
    m_addedSkinKeys.insert(skin->SkinKey());
  }
  DebugLog("-=-=-=-=->>> ADDED REMOTE SKINS TO SKINS DAtaBASE!");
  // Also sent when some skins were refused or all had been added before, so the message does not
  // prove that there is a new skin.
  RemoteSkinsAddedMessage::NotifyObservers();
  return whole;
}

bool RemoteSkinsManagerComponent::AcceptRule(SkinUnlockRule& rule) const {
  const std::string& id = rule.RuleID();
  if (!IsPlainKey(id) || SkinUnlockRuleService::FindRuleWithID(id)) {
    engine::Log::Warning("Refused the remote skin unlock rule '" + id + "': its ID is not plain or names a shipped rule");
    return false;
  }
  // Progress of 0 is refused and 1 is the least allowed, while a price of 0 is accepted.
  if (rule.RequiredProgress < 1 || rule.PurchaseCost < 0) {
    engine::Log::Warning("Refused the remote skin unlock rule '" + id + "': it needs a progress of at least 1 and no negative price");
    return false;
  }
  // Rewards are gathered here and handed to the rule only once each key has been found, so a
  // refused rule keeps the rewards it had.
  std::vector<std::shared_ptr<SkinnableObject>> rewards;
  for (const std::string& key : rule.RewardNames()) {
    std::shared_ptr<SkinnableObject> skin = PlayerSkinDatabaseService::FindSkin(key);
    if (!skin) {
      engine::Log::Warning("Refused the remote skin unlock rule '" + id + "': no skin '" + key + "' to reward");
      return false;
    }
    rewards.push_back(std::move(skin));
  }
  if (rewards.empty()) {
    engine::Log::Warning("Refused the remote skin unlock rule '" + id + "': it rewards no skin");
    return false;
  }
  rule.SetRewards(std::move(rewards));
  return true;
}

bool RemoteSkinsManagerComponent::AddRules(const std::vector<std::shared_ptr<SkinUnlockRule>>* rules) {
  // Starts as true, so content without any rules counts as whole, whereas AddSkins treats content
  // without skins as incomplete.
  bool whole = true;
  if (rules) {
    for (const std::shared_ptr<SkinUnlockRule>& rule : *rules) {
      if (!rule) {
        LogMissingAsset("a skin unlock rule that did not load");
        whole = false;
        continue;
      }
      if (m_addedRuleIds.contains(rule->RuleID())) continue;  // added by an earlier apply
      // Comes before AcceptRule, so the checks on progress, price and rewards see the rule as the
      // configuration leaves it.
      SkinUnlockRuleService::UpdateNewRuleWithConfig(rule);
      if (!AcceptRule(*rule)) {
        whole = false;
        continue;
      }
      // The saved progress is applied before AddRule, so the rule already carries it when others
      // can find it in the database.
      SkinProgressionService::UpdateNewRuleProgress(rule, false);
      SkinUnlockRuleService::AddRule(rule);
      m_addedRuleIds.insert(rule->RuleID());
    }
  }
  // Regrouping and sorting run once for the whole batch, and before the message, so observers find
  // the rule database in its final order.
  SkinUnlockRuleService::GenerateSubBuckets();
  SkinUnlockRuleService::Sort();
  DebugLog("-=-=-=-=->>> ADDED REMOTE SKIN UNLOCK RULES TO SKINS PROGRESSION DATABASE!");
  RemoteSkinRulesAddedMessage::NotifyObservers();
  return whole;
}

}  // namespace yolkrise

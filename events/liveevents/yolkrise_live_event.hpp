#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/records/live_event_mission_config.hpp"
#include "events/liveevents/live_event.hpp"
#include "events/liveevents/live_event_assets.hpp"

namespace yolkrise {

class SkinUnlockRule;

/// The game's live event: its content names the missions and the level theme, its assets are
/// its popup sprites, theme and texts, and it keeps the skin bucket, the unlock rules its skin
/// missions reward. A rule the rule database does not hold is left out of the bucket (logged),
/// never thrown at a caller.
class YolkriseLiveEvent : public vantrel::live_events::LiveEvent {
 public:
  using RuleList = std::vector<std::shared_ptr<SkinUnlockRule>>;

  const YolkriseLiveEventRewards& Rewards() const { return m_rewards; }
  const std::vector<LiveEventMissionConfig>& Missions() const { return m_rewards.Missions; }
  const std::string& ThemeID() const { return m_rewards.ThemeID; }
  vantrel::live_events::LiveEventAssets& EventAssets() { return m_assets; }
  const vantrel::live_events::LiveEventAssets& EventAssets() const { return m_assets; }
  const std::shared_ptr<LevelTheme>& EventLevelTheme() const { return m_assets.EventLevelTheme; }
  const RuleList& SkinUnlockRules() const { return m_bucket; }
  const std::vector<std::string>& SkinRuleIDs() const { return m_skinRuleIds; }

  /// The bucket holds a rule and the assets have set up.
  bool AssetsReady() const { return !m_bucket.empty() && IsReady; }
  /// Every rule of the bucket is unlocked (an empty bucket too).
  bool CheckAllSkinsUnlocked() const;
  /// The rules the missions' skin rewards name, in mission order; the ones the database does
  /// not hold are left out.
  RuleList EventSkinUnlockRulesList() const;
  /// 1 plus the unlocked rules of the bucket, at most the bucket's size.
  std::int32_t GetCurrentMissionNumber() const;
  bool CheckIfEventHasSkinID(const std::string& skinKey) const;
  /// Which reminder the player should have seen by now (0 to 4), from the time to the start.
  std::int32_t GetReminderPopupSupposedInstance() const;
  void UpdateSkinsForEvent(std::vector<std::string> ruleIds);
  void UpdateSkinRuleBucket();

 protected:
  void ParseContent(const std::string& content) override;
  bool SetupLoadedAssets() override;
  void OnEventStarted() override { UpdateSkinRuleBucket(); }
  void OnEventEnded() override;
  void OnConfigUpdated() override;

 private:
  YolkriseLiveEventRewards m_rewards;
  vantrel::live_events::LiveEventAssets m_assets;
  RuleList m_bucket;
  std::vector<std::string> m_skinRuleIds;
};

class YolkriseLiveEventGenerator : public vantrel::live_events::BaseLiveEventGenerator {
 public:
  std::shared_ptr<vantrel::live_events::LiveEvent> Generate() const override {
    return std::make_shared<YolkriseLiveEvent>();
  }
};

}  // namespace yolkrise

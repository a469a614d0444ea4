#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/app_config.hpp"
#include "core/config/enable_feature_config.hpp"
#include "core/config/game_config.hpp"
#include "core/config/records/cooldown_config.hpp"
#include "core/config/records/daily_login_bonus_reward_config.hpp"
#include "core/config/records/endless_piece_config.hpp"
#include "core/config/records/forbidden_words_config.hpp"
#include "core/config/records/house_progression_config.hpp"
#include "core/config/records/in_app_product_config.hpp"
#include "core/config/records/interior_room_config.hpp"
#include "core/config/records/lapsed_user_notification_config.hpp"
#include "core/config/records/leet_config.hpp"
#include "core/config/records/level_info.hpp"
#include "core/config/records/level_piece_set_data.hpp"
#include "core/config/records/live_event_config.hpp"
#include "core/config/records/live_event_ui_config.hpp"
#include "core/config/records/passive_narrative_config.hpp"
#include "core/config/records/physics_config.hpp"
#include "core/config/records/player_skin_unlock_rule_config.hpp"
#include "core/config/records/skin_slots_reward_config.hpp"
#include "core/config/records/slot_machine_reward_config.hpp"
#include "core/config/records/tenjin_custom_event_config.hpp"
#include "core/config/records/vantads_providers_advanced_config.hpp"
#include "core/config/records/vantads_providers_basic_config.hpp"
#include "core/config/records/world_pack_config.hpp"
#include "core/config/records/world_theme_config.hpp"

namespace yolkrise {

/// The one configuration object of the game: tuning values, feature switches and content
/// tables. Its field names are the keys of the configuration JSON (the default configuration,
/// the cached remote configuration and remote updates). Filled once at start by the local
/// configuration feature and changed in place by remote updates; read everywhere through
/// `LocalConfig()`.
///
/// Lists may be absent from a configuration: an absent list reads as empty, and the lookups
/// answer nothing for it.
class SharedAppConfig : public vantrel::features::AppConfig {
 public:
  /// The configuration in use; null before the local configuration feature has run.
  static SharedAppConfig* LocalConfig();

  std::int32_t FlightVersion = 0;
  std::string LastUpdate;
  ::yolkrise::GameConfig GameConfig;
  ::yolkrise::EnableFeatureConfig EnableFeatures;
  ::yolkrise::PhysicsConfig PhysicsConfig;
  std::vector<::yolkrise::InAppProductConfig> InAppProducts;
  std::vector<::yolkrise::PlayerSkinUnlockRuleConfig> PlayerSkinUnlockRules;
  std::vector<::yolkrise::VantadsProvidersBasicConfig> VantAdsProviderBasic;
  std::vector<::yolkrise::VantadsProvidersAdvancedConfig> VantAdsProviderAdvanced;
  std::vector<::yolkrise::ForbiddenWordsConfig> ForbiddenWords;
  std::vector<::yolkrise::LeetConfig> LeetSymbols;
  std::vector<::yolkrise::LevelInfo> LevelConfig;
  std::vector<::yolkrise::LevelPieceSetData> LevelPieceSet;
  std::vector<::yolkrise::DailyLoginBonusRewardConfig> DailyLoginBonusRewards;
  std::vector<::yolkrise::LiveEventConfig> LiveEvents;
  std::vector<::yolkrise::CooldownConfig> CooldownConfig;
  std::vector<::yolkrise::WorldPackConfig> WorldPacks;
  std::vector<::yolkrise::WorldThemeConfig> WorldThemes;
  std::vector<::yolkrise::EndlessPieceConfig> EndlessPieceListConfig;
  /// Absent (null in the JSON) is told apart from empty here: the house display counts tiers.
  std::optional<std::vector<::yolkrise::HouseProgressionConfig>> HouseProgression{std::in_place};
  std::vector<::yolkrise::SlotMachineRewardConfig> SlotsRewardConfig;
  std::vector<::yolkrise::SkinSlotsRewardConfig> SkinSlotsRewardConfig;
  std::vector<::yolkrise::PassiveNarrativeConfig> PassiveNarrative;
  std::vector<::yolkrise::LapsedUserNotificationConfig> LapsedUserNotifications;
  std::vector<::yolkrise::TenjinCustomEventConfig> TenjinEvents;
  std::vector<::yolkrise::InteriorRoomConfig> InteriorRoomsConfig;
  std::vector<::yolkrise::LiveEventUIConfig> LiveEventUI;

  const ::yolkrise::PlayerSkinUnlockRuleConfig* FindPlayerSkinUnlockRuleConfig(std::string_view ruleId) const;
  const ::yolkrise::SlotMachineRewardConfig* GetSlotMachineRewardConfigWithID(std::string_view rewardId) const;
  const ::yolkrise::LevelPieceSetData* FindLevelPieceSetWithID(std::string_view setId) const;
  const ::yolkrise::HouseProgressionConfig* FindHouseProgressionConfig(std::int32_t tier) const;
  std::vector<::yolkrise::PassiveNarrativeConfig> GetPassiveNarrativeConfigsForSkin(std::string_view skinId) const;
  /// The number of house tiers; -1 when the configuration has no house progression list.
  std::int32_t GetHouseProgressionCount() const;
  std::vector<::yolkrise::EndlessPieceConfig> GetEnabledEndlessPieceConfigs() const;
  const ::yolkrise::InteriorRoomConfig* GetInteriorRoomConfigWithID(std::int32_t roomId) const;
  const ::yolkrise::LiveEventUIConfig* FindLiveEventUIConfig(std::int32_t id) const;

  std::unique_ptr<vantrel::features::AppConfig> CreateNewInstance() const override;
  /// Reads the JSON over this configuration, then brings its counts and amounts into the
  /// ranges of `config_amount_limits.hpp` (logged). Levels that cannot be played (none
  /// enabled, or a classic level naming no level piece) give way to the levels read before,
  /// logged.
  std::vector<std::string> OverwriteFromJson(const engine::serialization::Json& json) override;
  engine::serialization::Json ToJson() const override;
};

template <class V>
void Fields(V& v, SharedAppConfig& c) {
  v("FlightVersion", c.FlightVersion);
  v("LastUpdate", c.LastUpdate);
  v("GameConfig", c.GameConfig);
  v("EnableFeatures", c.EnableFeatures);
  v("PhysicsConfig", c.PhysicsConfig);
  v("InAppProducts", c.InAppProducts);
  v("PlayerSkinUnlockRules", c.PlayerSkinUnlockRules);
  v("VantAdsProviderBasic", c.VantAdsProviderBasic);
  v("VantAdsProviderAdvanced", c.VantAdsProviderAdvanced);
  v("ForbiddenWords", c.ForbiddenWords);
  v("LeetSymbols", c.LeetSymbols);
  v("LevelConfig", c.LevelConfig);
  v("LevelPieceSet", c.LevelPieceSet);
  v("DailyLoginBonusRewards", c.DailyLoginBonusRewards);
  v("LiveEvents", c.LiveEvents);
  v("CooldownConfig", c.CooldownConfig);
  v("WorldPacks", c.WorldPacks);
  v("WorldThemes", c.WorldThemes);
  v("EndlessPieceListConfig", c.EndlessPieceListConfig);
  v("HouseProgression", c.HouseProgression);
  v("SlotsRewardConfig", c.SlotsRewardConfig);
  v("SkinSlotsRewardConfig", c.SkinSlotsRewardConfig);
  v("PassiveNarrative", c.PassiveNarrative);
  v("LapsedUserNotifications", c.LapsedUserNotifications);
  v("TenjinEvents", c.TenjinEvents);
  v("InteriorRoomsConfig", c.InteriorRoomsConfig);
  v("LiveEventUI", c.LiveEventUI);
}

}  // namespace yolkrise

/*
 * Turns gameplay, skin, progression and live event happenings into analytics events. Each handler
 * has the factory build the event, and the start and end of a game add attributes for the game
 * type and the run before LogEvent sends it. The handlers keep no state of their own, but they
 * read the current game type, run statistics and configuration at the moment of the call, so they
 * must be called while those still describe the game being reported.
 */
#include "core/config/shared_app_config.hpp"
#include "core/facades/analytics_event_factory.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "services/monetisation/analytics/analytics_attributes_builder.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

// The gameplay, progression and economy reports of the logger.

namespace yolkrise {

namespace {

using Builder = AnalyticsAttributesBuilder;
// The skin HandleSkinUnlock leaves out of its reports.
constexpr const char* kDefaultSkin = "player.chicken";

// Falls back to default switches while no configuration exists. The defaults are static so that
// the returned reference outlives the call.
const EnableFeatureConfig& Switches() {
  static const EnableFeatureConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->EnableFeatures : defaults;
}

}  // namespace

// Only two game types add something: a normal game its checkpoint, a live event challenge its
// step. Other types send the event as the factory built it.
void LogManagerComponent::HandleGameStart() {
  AnalyticsEvent event = AnalyticsEventFactory::CreateGameStartEvent();
  const GameType type = CurrentGameType();
  if (type == GameType::Normal) Builder::AppendCheckpoint(event.EventData);
  if (type == GameType::LiveEventChallenge) {
    // The step name is shared state in the other analytics factory and is set before the step info
    // is appended. Mission 3 gives "Step3"; without a logging id for the event the earlier name
    // stays.
    if (LiveEventService::CurrentEventLoggingID())
      vantrel::analytics::AnalyticsEventFactory::SetCurrentLiveOpsStepName(
          "Step" + std::to_string(LiveEventService::CurrentMissionNumber()));
    Builder::AppendCurrentStepInfo(event.EventData, true);
  }
  LogEvent(event, Networks::NoTenjinAndFacebook);
}

// The step info depends on the current game type, but the checkpoint on the type passed in, so a
// caller has to pass the type of the game that just ended.
void LogManagerComponent::HandleGameEnd(std::int32_t gameType) {
  AnalyticsEvent event = AnalyticsEventFactory::CreateGameEndEvent();
  auto& a = event.EventData;
  if (CurrentGameType() == GameType::LiveEventChallenge) Builder::AppendCurrentStepInfo(a, false);
  a.Set("TieredShootyModeEnabled", Switches().TieredShootyMode);
  const LevelRunStats& run = AnalyticsGameDataService::AnalyticsGameData();
  a.Set("banks_destroyed", run.MiniGameEnemiesDestroyed);
  a.Set("banks_spawned", run.MiniGameEnemiesSpawned);
  if (static_cast<GameType>(gameType) == GameType::Normal) {
    Builder::AppendCheckpoint(a);
    // The level piece tells where the run ended, so it is added only when the level was not
    // cleared.
    if (!run.DidClearLevel) {
      Builder::AppendCurrentLevelPieceIndex(a);
      Builder::AppendCurrentLevelPieceID(a);
    }
  }
  LogEvent(event, Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleSkinChange(const std::string& skinKey) {
  LogEvent(AnalyticsEventFactory::CreateSkinChangeEvent(skinKey), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleSkinPurchase(const std::string& skinKey, int cost) {
  // Uses a wider network mask than the other reports in this file with a fixed one, which also
  // leave out Facebook.
  LogEvent(AnalyticsEventFactory::CreateSkinPurchaseEvent(skinKey, cost), Networks::NoTenjin);
}

void LogManagerComponent::HandleSkinUnlock(const std::string& skinKey, const std::string& method) {
  // An unlock of the default skin is dropped here, whatever the method.
  if (skinKey == kDefaultSkin) return;
  LogEvent(AnalyticsEventFactory::CreateSkinUnlockedEvent(skinKey, method), Networks::NoTenjinAndFacebook);
}

// The caller picks the networks, so one milestone can go to a different set than another.
void LogManagerComponent::HandleGameCompletedMilestoneReached(std::int32_t count, Networks networks) {
  LogEvent(AnalyticsEventFactory::CreateGameCompletedMilestoneReachedEvent(count), networks);
}

void LogManagerComponent::HandleDailyLoginRewardCollected(std::int32_t amount) {
  LogEvent(AnalyticsEventFactory::CreateDailyLoginCollectEvent(amount), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleHouseProgressionTierUpgrade(std::int32_t tier) {
  LogEvent(AnalyticsEventFactory::CreateHouseProgressionUpgradeEvent(tier), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleHouseProgressionCoinCollect(std::int32_t tier) {
  LogEvent(AnalyticsEventFactory::CreateHouseProgressionCoinCollectEvent(tier), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleInteriorRoomBuild() {
  // The configuration can switch this report off; the other handlers here have no such switch.
  if (!Switches().InteriorRoomLogging) return;
  LogEvent(AnalyticsEventFactory::CreateBuildFurnitureEvent(), Networks::NoTenjinAndFacebook);
}

// Being const, it can be called through a const logger. The totals come from the caller and are
// not read from the live event service here.
void LogManagerComponent::LogLiveOpsEvent(const std::string& step, const std::string& details,
                                          const LiveEventAnalyticsData& data) const {
  LogEvent(AnalyticsEventFactory::CreateLiveOpsStepEvent(step, details, data), Networks::NoTenjinAndFacebook);
}

}  // namespace yolkrise

/*
 * Turns the stages of a live event into logged steps, each sent with the save record of the
 * current event. HandleLiveEventReady must come first: it sets the two ids and makes sure the save
 * holds a record for the event. The other handlers look that record up and return with a warning
 * when there is none; otherwise they build a step name and a details text and pass both to
 * LogStep. The component listens for the ready message only while enabled.
 */
#include "services/monetisation/analytics/live_event_analytics_manager_component.hpp"

#include <algorithm>
#include <array>

#include "core/facades/analytics_event_factory.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "engine/log/log.hpp"
#include "engine/text/composite_format.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace yolkrise {

namespace {

using Observer = vantrel::observing::Observer<LiveEventReadyMessage>;
using engine::text::FormatArg;

// Indexed by the numeric mission type, so the order matters: an entry inserted in the middle would
// shift the names reported for those after it.
constexpr std::array<const char*, 8> kMissionTypes{"Unset",       "LayEggs",       "GetPerfectLanding",
                                                   "PlayEventGame", "EarnPoints",  "DestroyBlocks",
                                                   "EarnPointsInSingleRun", "CollectBuddyRescueKey"};
constexpr std::array<const char*, 3> kRewardTypes{"Unset", "Coin", "Skin"};

// A value outside the table is reported as its number: with the mission types, 3 gives
// "PlayEventGame", while 8 and -1 give "8" and "-1".
template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, std::int32_t value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : std::to_string(value);
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  const std::vector<FormatArg> list(args);
  return engine::text::FormatComposite(format, list);
}

}  // namespace

void LiveEventAnalyticsManagerComponent::OnEnable() {
  s_instance = this;
  LiveEventReadyMessage::AddObserver(Observer::Bind<&LiveEventAnalyticsManagerComponent::HandleLiveEventReady>(this));
}

void LiveEventAnalyticsManagerComponent::OnDisable() {
  // Another component may have been enabled since and taken the slot; its entry must stay.
  if (s_instance == this) s_instance = nullptr;
  LiveEventReadyMessage::RemoveObserver(Observer::Bind<&LiveEventAnalyticsManagerComponent::HandleLiveEventReady>(this));
}

// The pointer leads into a vector of the save data, so it holds only until records are added or
// the save is replaced; fetch it anew instead of storing it.
LiveEventAnalyticsData* LiveEventAnalyticsManagerComponent::AnalyticsData() const {
  if (m_identifier.empty()) return nullptr;
  SaveFile* save = SaveFileAccessor::CurrentSaveFile();
  if (!save) return nullptr;
  auto& records = save->LiveEventAnalyticsData;
  const auto it = std::find_if(records.begin(), records.end(),
                               [&](const LiveEventAnalyticsData& r) { return r.Identifier == m_identifier; });
  return it == records.end() ? nullptr : &*it;
}

void LiveEventAnalyticsManagerComponent::HandleLiveEventReady(const LiveEventReadyMessage&) {
  const auto event = LiveEventService::CurrentEventID();
  if (!event) {
    engine::Log::Warning("A live event was reported ready, but there is none; its analytics wait");
    return;
  }
  m_loggingId = LiveEventService::CurrentEventLoggingID().value_or("");
  // The identifier must be set before AnalyticsData is called, since the lookup compares against
  // it. A record already there is kept, so a repeated ready message adds no second one.
  m_identifier = std::to_string(*event);
  if (!AnalyticsData())
    PersistenceService::SaveWithModifications(
        [&](SaveFile& save) { save.LiveEventAnalyticsData.push_back(LiveEventAnalyticsData{m_identifier}); });
  if (const LiveEventAnalyticsData* record = AnalyticsData(); record && record->GamesPlayed > 0) {
    SaveFileAccessor::SetLastEventPlayedID(record->Identifier);
    SaveFileAccessor::SaveChanges();
  }
}

void LiveEventAnalyticsManagerComponent::OnLiveEventGameStarted() {
  const LiveEventAnalyticsData* record = AnalyticsData();
  if (!record) {
    engine::Log::Warning("A live-event game started before its event was ready; no step reported");
    return;
  }
  // The start step is for an event with no game counted yet; with the logging id "Spring" its
  // details are "Spring_Step0". The count is not raised here.
  if (record->GamesPlayed <= 0) LogStep(kEventStart, Format("{0}_Step{1}", {m_loggingId, std::int64_t{0}}));
}

void LiveEventAnalyticsManagerComponent::OnMissionFinished(const LiveEventMission& mission) {
  if (!AnalyticsData()) {
    engine::Log::Warning("A live-event mission finished before its event was ready; no step reported");
    return;
  }
  // With logging id "Spring", required progress 10, mission type 4, reward type 1 and reward value
  // 50, the text is "Spring_10EarnPoints_Coin50".
  const std::string details =
      Format("{0}_{1}{2}_{3}{4}", {m_loggingId, std::int64_t{mission.RequiredProgress}, NameOf(kMissionTypes, mission.MissionType),
                                   NameOf(kRewardTypes, mission.RewardType), mission.RewardValue});
  const std::string step = Format(kStepComplete, {mission.Identifier});
  using Counters = vantrel::analytics::AnalyticsEventFactory;
  // Set before LogStep, so that whatever it calls already sees this step as the current one,
  // complete and with no games.
  Counters::SetCurrentLiveOpsStepName(step);
  Counters::SetIsCurrentStepComplete(true);
  Counters::SetGameCountInCurrentStep(0);
  LogStep(step, details);
}

void LiveEventAnalyticsManagerComponent::OnAllMissionFinished() {
  if (!AnalyticsData()) {
    engine::Log::Warning("A live event's missions finished before its event was ready; no step reported");
    return;
  }
  LogStep(kAllStepsComplete, Format("{0}_Step{1}", {m_loggingId, std::string("Final")}));
}

// Without a logger the step is dropped silently; it is not kept for later.
void LiveEventAnalyticsManagerComponent::LogStep(const std::string& step, const std::string& details) const {
  const LiveEventAnalyticsData* record = AnalyticsData();
  if (LogManagerComponent* logger = LogManagerComponent::SharedInstance(); logger && record)
    logger->LogLiveOpsEvent(step, details, *record);
}

}  // namespace yolkrise

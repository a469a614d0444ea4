/*
 * Takes a live event from its configuration through asset loading to its end. `UpdateConfig` fills
 * the fields, `LoadWithFinishAction` asks for the asset group they name, and its answer, or the
 * lack of a group, ends in `CompleteLoad`, which settles readiness, runs the finish action and
 * then notifies or logs. Dates are epoch seconds compared with the server's time, except in
 * `TimeSinceEventEnd`, which uses the wall clock.
 */
#include "events/liveevents/live_event.hpp"

#include <map>
#include <utility>

#include "core/assets/asset_group_factory.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/time_utility.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/facades/live_event_ready_message.hpp"
#include "services/online/backend/server_time_feature.hpp"

namespace vantrel::live_events {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerWeek = 604800;
}  // namespace

std::int64_t LiveEventClock::ServerNow() { return server_time::ServerTimeFeature::CurrentTime(); }

std::int64_t LiveEventClock::UnixNow() { return yolkrise::TimeUtility::ConvertToEpochSeconds(engine::WallClock::Now()); }

void LiveEvent::UpdateConfig(const yolkrise::LiveEventConfig& config) {
  ID = config.ID;
  LoggingID = config.LoggingID;
  Name = config.Name;
  StartDate = config.StartDate;
  EndDate = config.EndDate;
  AssetSourceValue = config.AssetBundleType;
  AssetBundleName = config.AssetBundle;
  ParseContent(config.Content);
  // Called last, when the fields and the parsed content are in place.
  OnConfigUpdated();
}

bool LiveEvent::IsOngoing() const {
  const std::int64_t now = LiveEventClock::ServerNow();
  // The start belongs to the event and the end does not: with 100 and 200, second 199 is ongoing
  // and 200 is over.
  return StartDate <= now && now < EndDate;
}

std::int64_t LiveEvent::TimeLeftToEventStart() const { return StartDate - LiveEventClock::ServerNow(); }

std::int64_t LiveEvent::TimeSinceEventEnd() const { return LiveEventClock::UnixNow() - EndDate; }

std::int32_t LiveEvent::DaysLeftBeforeEvent() const {
  // Whole days plus one, so a started day counts: one second left gives 1, and a full 86400
  // seconds give 2.
  return static_cast<std::int32_t>((StartDate - LiveEventClock::ServerNow()) / kSecondsPerDay + 1);
}

// The end date is not looked at, so this stays true after the event is over.
bool LiveEvent::IsEventOneWeekIn() const { return LiveEventClock::ServerNow() - StartDate >= kSecondsPerWeek; }

std::chrono::system_clock::time_point LiveEvent::GetStartDateTime() const {
  return yolkrise::TimeUtility::ConvertEpochSecondsToSystemDateTime(StartDate);
}

std::chrono::system_clock::time_point LiveEvent::GetEndDateTime() const {
  return yolkrise::TimeUtility::ConvertEpochSecondsToSystemDateTime(EndDate);
}

void LiveEvent::Load() {
  LoadWithFinishAction([] {});
}

void LiveEvent::LoadWithFinishAction(FinishAction finish) {
  // A call during a running load is ignored, its finish action included.
  if (IsLoading) return;
  IsLoading = true;
  const auto source = static_cast<assets::AssetSource>(AssetSourceValue);
  Assets = assets::AssetGroupFactory::GetAssets(source, AssetBundleName);
  // Stored before the load starts, because `CompleteLoad` takes it from here and may run before
  // `Load` returns.
  m_finish = std::move(finish);
  if (!Assets) {
    // No group is a success only when the source is `None`; for another source it is reported as
    // an error.
    CompleteLoad(source == assets::AssetSource::None
                     ? assets::AssetLoadResult(true, assets::AssetLoadErrorCode::None, "")
                     : assets::AssetLoadResult(false, assets::AssetLoadErrorCode::RuntimeAssetsError,
                                               "Runtime assets is null"));
    return;
  }
  // The group may answer after the event left the feature, or never: the callback keeps
  // neither the event nor the feature alive and touches only this event.
  std::weak_ptr<LiveEvent> weak = weak_from_this();
  Assets->Load([weak](const assets::AssetLoadResult& result) {
    if (const std::shared_ptr<LiveEvent> self = weak.lock()) self->CompleteLoad(result);
  });
}

void LiveEvent::CompleteLoad(const assets::AssetLoadResult& result) {
  // An event made outside a shared pointer cannot be guarded by the callback above.
  const std::shared_ptr<LiveEvent> keep = weak_from_this().lock();
  IsLoading = false;
  if (result.IsSuccess) {
    // Without a group (no source) only the event's own set-up decides.
    const bool valid = Assets ? Assets->ValidateLoad() : true;
    // The set-up runs only on a group that passed its validation.
    IsReady = valid && SetupLoadedAssets();
  }
  // Taken out of the member before the call, so it runs once, and a load started inside it can
  // store its own action.
  FinishAction finish = std::exchange(m_finish, FinishAction{});
  if (finish) finish();
  // Evaluated after the finish action, so it sees what that changed. Without a filter, being
  // ongoing is enough.
  const bool announce = IsOngoing() && (!m_announceFilter || m_announceFilter(*this));
  if (announce) {
    if (IsReady) {
      yolkrise::LiveEventReadyMessage::NotifyObservers();
      return;
    }
    LiveEventLoadFailedMessage::NotifyObservers();
  }
  if (result.IsSuccess && IsReady) return;
  const auto code = static_cast<std::int32_t>(result.ErrorCode);
  // Codes 1 to 4 are not logged. The test relies on the enum's numeric values, so renumbering
  // `AssetLoadErrorCode` changes what is reported.
  if (code >= 1 && code <= 4) return;
  std::map<std::string, std::string> attributes{
      {"assetBundleName", AssetBundleName},
      {"succes", result.IsSuccess ? "true" : "false"},
      {"isReady", IsReady ? "true" : "false"},
      {"errorDesc", result.Message},
  };
  analytics::ErrorLogger::LogError("Loading Event Assets Failed : ", &attributes);
}

void LiveEvent::End() {
  IsActive = false;
  // The hook runs before the unload, while the event's assets are still loaded.
  OnEventEnded();
  if (Assets) Assets->Unload();
}

}  // namespace vantrel::live_events

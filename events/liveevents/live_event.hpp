#pragma once

#include <cstdint>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/assets/asset_load_result.hpp"
#include "core/assets/asset_source.hpp"
#include "core/assets/i_asset_group.hpp"
#include "core/config/records/live_event_config.hpp"
#include "core/observing/typed_observer_message.hpp"

namespace vantrel::live_events {

/// The ongoing current event finished loading and is not ready.
class LiveEventLoadFailedMessage : public observing::TypedObserverMessage<LiveEventLoadFailedMessage> {};

/// The clocks the events' time questions read, in whole seconds.
struct LiveEventClock {
  /// The server's Unix time (before the first fetch: the seconds since start-up).
  static std::int64_t ServerNow();
  /// The device's calendar clock in Unix seconds, without the time zone's offset: the
  /// configured end dates are Unix seconds, so "has it ended" must not move with the zone.
  static std::int64_t UnixNow();
};

/// One timed live event: its schedule and asset source copied from the configuration, its
/// runtime assets and its loading, ready and active flags. A product derives its own event
/// class and reads the content text and the loaded assets in its overrides. Events are shared
/// objects: the feature's dictionary and its current-event slot each hold one.
class LiveEvent : public std::enable_shared_from_this<LiveEvent> {
 public:
  using FinishAction = std::function<void()>;
  /// Whether a finished load may announce itself (the event is still the one being run).
  using AnnounceFilter = std::function<bool(const LiveEvent&)>;

  virtual ~LiveEvent() = default;

  std::int32_t ID = 0;
  std::string LoggingID;
  std::string Name;
  std::int64_t StartDate = 0;
  std::int64_t EndDate = 0;
  /// The configured source as given: a value outside the known sources finds no asset group.
  std::int32_t AssetSourceValue = 0;
  std::string AssetBundleName;
  std::shared_ptr<assets::IAssetGroup> Assets;
  bool IsLoading = false;
  bool IsReady = false;
  bool IsActive = false;

  void UpdateConfig(const yolkrise::LiveEventConfig& config);

  /// StartDate ≤ server now < EndDate; an end at or before the start is never ongoing.
  bool IsOngoing() const;
  std::int64_t TimeLeftToEventStart() const;
  /// Unix now − EndDate.
  std::int64_t TimeSinceEventEnd() const;
  /// Whole days before the start (truncated toward zero) plus one.
  std::int32_t DaysLeftBeforeEvent() const;
  bool IsEventOneWeekIn() const;
  /// The calendar date-time of the start and end, with no time-zone conversion.
  std::chrono::system_clock::time_point GetStartDateTime() const;
  std::chrono::system_clock::time_point GetEndDateTime() const;

  void Load();
  /// Starts loading the assets; a second request while one runs is dropped.
  void LoadWithFinishAction(FinishAction finish);
  void End();

  /// Set by the feature that runs the event; without one every ongoing load announces itself.
  void SetAnnounceFilter(AnnounceFilter filter) { m_announceFilter = std::move(filter); }

 protected:
  virtual void ParseContent(const std::string& content) = 0;
  /// Takes what the event needs from its loaded asset group; the result is its readiness.
  virtual bool SetupLoadedAssets() = 0;
  virtual void OnEventStarted() {}
  virtual void OnEventEnded() {}
  virtual void OnConfigUpdated() {}

 private:
  friend class LiveEventsFeature;
  void CompleteLoad(const assets::AssetLoadResult& result);

  FinishAction m_finish;
  AnnounceFilter m_announceFilter;
};

/// Makes a new, unconfigured event of the product's event class.
class BaseLiveEventGenerator {
 public:
  virtual ~BaseLiveEventGenerator() = default;
  virtual std::shared_ptr<LiveEvent> Generate() const = 0;
};

/// An event with nothing to read and nothing to set up: ready as soon as it loads.
class SampleLiveEvent : public LiveEvent {
 protected:
  void ParseContent(const std::string&) override {}
  bool SetupLoadedAssets() override { return true; }
};

class SampleLiveEventGenerator : public BaseLiveEventGenerator {
 public:
  std::shared_ptr<LiveEvent> Generate() const override { return std::make_shared<SampleLiveEvent>(); }
};

}  // namespace vantrel::live_events

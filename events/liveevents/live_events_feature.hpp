#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/config/records/live_event_config.hpp"
#include "core/facades/time_utility.hpp"
#include "core/features/feature.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/live_event.hpp"

namespace vantrel::live_events {

enum class LiveEventState : std::int32_t { Inactive = 0, Loading = 1, Ready = 2, Active = 3, ShouldEnd = 4 };

/// Holds every configured live event, picks the first ongoing one by server time when the
/// time arrives or the game resumes, loads its assets (retrying a failed load a few times,
/// then dropping the event until the next configuration) and answers the time questions.
/// The product starts and ends the current event through the state computed here.
class LiveEventsFeature : public features::Feature, public features::IResumable {
 public:
  bool _AutoRefreshOnLoadingFailed = true;
  std::int32_t _MaxLoadingRetryAttempts = 2;

  LiveEventsFeature();
  ~LiveEventsFeature() override;

  features::IFeature* Init(features::IContext& context) override;
  void OnResume() override { Refresh(); }

  /// The generator of the product's event class; the sample event's until one is set.
  void SetGenerator(std::shared_ptr<const BaseLiveEventGenerator> generator) { m_generator = std::move(generator); }

  LiveEventState State() const;
  const std::shared_ptr<LiveEvent>& CurrentEvent() const { return m_current; }
  /// The events in the order they were first configured.
  const std::vector<std::shared_ptr<LiveEvent>>& LiveEvents() const { return m_events; }
  std::shared_ptr<LiveEvent> Find(std::int32_t id) const;
  std::int32_t LoadingFailedRetries() const { return m_loadingFailedRetries; }

  /// Only without a current event: the first ongoing event becomes current and loads.
  void Refresh();

  /// Merges the configuration list into the events, then refreshes. `onEvent` hears each
  /// updated event and whether it is new. An event of another class than T is skipped with
  /// an error line.
  template <class T>
  void UpdateLiveEventsConfig(const std::vector<yolkrise::LiveEventConfig>& configs,
                              const std::function<void(T&, bool)>& onEvent = {}) {
    for (const yolkrise::LiveEventConfig& config : configs) {
      std::shared_ptr<LiveEvent> existing = Find(config.ID);
      if (!config.Enabled) {
        if (existing) Remove(config.ID);
        continue;
      }
      const bool generated = existing == nullptr;
      std::shared_ptr<LiveEvent> event = generated ? m_generator->Generate() : existing;
      T* typed = dynamic_cast<T*>(event.get());
      if (typed == nullptr) {
        engine::Log::Error("Live event " + std::to_string(config.ID) + " is not of the product's event class");
        continue;
      }
      event->UpdateConfig(config);
      if (onEvent) onEvent(*typed, generated);
      if (generated) m_events.push_back(std::move(event));
    }
    Refresh();
  }

  /// The event that starts soonest after server now; the first configured wins a tie.
  std::shared_ptr<LiveEvent> GetUpcomingLiveEvent() const;
  /// The event that ended most recently before Unix now; the first configured wins a tie.
  std::shared_ptr<LiveEvent> GetPreviousLiveEvent() const;
  /// Every event that ended before Unix now, in configuration order.
  std::vector<std::shared_ptr<LiveEvent>> GetOldLiveEvents() const;
  bool IsLiveEventOneWeekIn() const;
  void StartEvent();
  /// Whether an event was ended.
  bool EndEvent();
  /// Ends a current event that passed its end without being started (it was ready, or never
  /// got there): left current it would hold the slot for good, and no later event could run.
  bool EndExpiredEvent();
  /// The current event is due to be ended now: it ran, or its period is over.
  bool HasEventToEnd() const;

  template <class V>
  friend void Fields(V& v, LiveEventsFeature& f) {
    ConfigAssetFields(v, f);
    v("_AutoRefreshOnLoadingFailed", f._AutoRefreshOnLoadingFailed);
    v("_MaxLoadingRetryAttempts", f._MaxLoadingRetryAttempts);
  }

 private:
  void Remove(std::int32_t id);
  void HandleLoadFailed();
  void Unsubscribe();

  std::shared_ptr<const BaseLiveEventGenerator> m_generator;
  std::vector<std::shared_ptr<LiveEvent>> m_events;
  // Co-owns the current event: a disabled configuration may take it out of the dictionary
  // while it runs.
  std::shared_ptr<LiveEvent> m_current;
  std::int32_t m_loadingFailedRetries = 0;
  bool m_subscribed = false;
  observing::Observer<yolkrise::ServerTimeFetchedMessage> m_serverTimeObserver;
  observing::Observer<LiveEventLoadFailedMessage> m_loadFailedObserver;
};

}  // namespace vantrel::live_events

/*
 * Runs at most one live event at a time from a list of configured ones. A server time message, a
 * resume or a configuration update leads to Refresh, which fills the empty current slot with the
 * first ongoing event and starts its load. A load failure comes back as a message and is either
 * retried or costs the event its place in the list. The state is not stored but worked out on
 * request from the current event's flags and period, and starting or ending is left to the caller.
 */
#include "events/liveevents/live_events_feature.hpp"

#include <algorithm>

namespace vantrel::live_events {

namespace {
constexpr std::int64_t kOneWeekSeconds = 604800;
// An event the feature no longer runs stays silent whenever its assets answer.
bool NeverAnnounce(const LiveEvent&) { return false; }
}  // namespace

// The observers are only constructed here; they hear nothing until Init registers them.
LiveEventsFeature::LiveEventsFeature()
    : m_generator(std::make_shared<SampleLiveEventGenerator>()),
      m_serverTimeObserver([this](const yolkrise::ServerTimeFetchedMessage&) { Refresh(); }),
      m_loadFailedObserver([this](const LiveEventLoadFailedMessage&) { HandleLoadFailed(); }) {
  SetIsEnabled(true);
}

LiveEventsFeature::~LiveEventsFeature() {
  Unsubscribe();
  // Events outlive the feature in their asset groups' callbacks: they must not ask it.
  for (const auto& event : m_events) event->SetAnnounceFilter(NeverAnnounce);
  // The current event may already have left the list through a disabled configuration, so the loop
  // above can miss it. Its filter captures this object and must be replaced before the object goes
  // away.
  if (m_current) m_current->SetAnnounceFilter(NeverAnnounce);
}

features::IFeature* LiveEventsFeature::Init(features::IContext&) {
  // Repeated Init calls register the observers once; the same flag lets Unsubscribe run without a
  // prior Init.
  if (!m_subscribed) {
    yolkrise::ServerTimeFetchedMessage::AddObserver(m_serverTimeObserver);
    LiveEventLoadFailedMessage::AddObserver(m_loadFailedObserver);
    m_subscribed = true;
  }
  return this;
}

void LiveEventsFeature::Unsubscribe() {
  if (!m_subscribed) return;
  yolkrise::ServerTimeFetchedMessage::RemoveObserver(m_serverTimeObserver);
  LiveEventLoadFailedMessage::RemoveObserver(m_loadFailedObserver);
  m_subscribed = false;
}

// The order of the checks matters: a loading event reports Loading even if its period has passed.
// ShouldEnd is what remains, which covers an event past its period and also an ongoing one that is
// neither ready nor active.
LiveEventState LiveEventsFeature::State() const {
  if (!m_current) return LiveEventState::Inactive;
  if (m_current->IsLoading) return LiveEventState::Loading;
  const bool ongoing = m_current->IsOngoing();
  if (m_current->IsActive && ongoing) return LiveEventState::Active;
  if (m_current->IsReady && ongoing && !m_current->IsActive) return LiveEventState::Ready;
  return LiveEventState::ShouldEnd;
}

std::shared_ptr<LiveEvent> LiveEventsFeature::Find(std::int32_t id) const {
  const auto it = std::find_if(m_events.begin(), m_events.end(), [id](const auto& e) { return e->ID == id; });
  return it == m_events.end() ? nullptr : *it;
}

// Drops the list's reference only; a current event with this id stays current and alive through
// m_current.
void LiveEventsFeature::Remove(std::int32_t id) {
  std::erase_if(m_events, [id](const auto& e) { return e->ID == id; });
}

void LiveEventsFeature::Refresh() {
  // Inactive means there is no current event, so a running, loading or expired one blocks the
  // choice until it is ended or dropped.
  if (State() != LiveEventState::Inactive) return;
  for (const auto& event : m_events) {
    if (!event->IsOngoing()) continue;
    m_current = event;
    // Only the current event's loads may announce themselves: a late answer for an event
    // dropped earlier must not drive the retries of the one that replaced it.
    m_current->SetAnnounceFilter([this](const LiveEvent& loaded) { return m_current.get() == &loaded; });
    m_current->Load();
    return;
  }
}

std::shared_ptr<LiveEvent> LiveEventsFeature::GetUpcomingLiveEvent() const {
  const std::int64_t now = LiveEventClock::ServerNow();
  std::shared_ptr<LiveEvent> best;
  for (const auto& event : m_events) {
    // An event starting exactly now is no longer upcoming. The strict comparison on the next line
    // keeps the earlier configured event on equal start dates.
    if (event->StartDate <= now) continue;
    if (!best || event->StartDate < best->StartDate) best = event;
  }
  return best;
}

std::shared_ptr<LiveEvent> LiveEventsFeature::GetPreviousLiveEvent() const {
  const std::int64_t now = LiveEventClock::UnixNow();
  std::shared_ptr<LiveEvent> best;
  for (const auto& event : m_events) {
    if (event->EndDate >= now) continue;
    if (!best || event->EndDate > best->EndDate) best = event;
  }
  return best;
}

std::vector<std::shared_ptr<LiveEvent>> LiveEventsFeature::GetOldLiveEvents() const {
  const std::int64_t now = LiveEventClock::UnixNow();
  std::vector<std::shared_ptr<LiveEvent>> old;
  for (const auto& event : m_events)
    if (event->EndDate < now) old.push_back(event);
  return old;
}

bool LiveEventsFeature::IsLiveEventOneWeekIn() const {
  // The boundary counts: with a start of 1000 this turns true at 605800 and stays true while the
  // event is current.
  return m_current && LiveEventClock::ServerNow() - m_current->StartDate >= kOneWeekSeconds;
}

void LiveEventsFeature::StartEvent() {
  if (!m_current || !m_current->IsReady) return;
  // Set before the callback, so code run by OnEventStarted already sees the event as active.
  m_current->IsActive = true;
  m_current->OnEventStarted();
}

bool LiveEventsFeature::EndEvent() {
  if (!m_current || !m_current->IsActive) return false;
  // Moving the pointer out empties the current slot before End runs, so code called from there
  // finds no current event. The local copy keeps the object alive even if the list has dropped it.
  const std::shared_ptr<LiveEvent> ended = std::move(m_current);
  ended->SetAnnounceFilter(NeverAnnounce);
  ended->End();
  return true;
}

bool LiveEventsFeature::HasEventToEnd() const {
  if (State() != LiveEventState::ShouldEnd) return false;
  // State has already ruled out a null current event. The end date test narrows ShouldEnd: an
  // inactive event still inside its period is not due, while one whose EndDate equals server now
  // is.
  return m_current->IsActive || (!m_current->IsLoading && LiveEventClock::ServerNow() >= m_current->EndDate);
}

bool LiveEventsFeature::EndExpiredEvent() {
  // An active event is left to EndEvent, and one still loading is left until its load has
  // finished.
  if (!m_current || m_current->IsActive || m_current->IsLoading) return false;
  if (LiveEventClock::ServerNow() < m_current->EndDate) return false;
  const std::shared_ptr<LiveEvent> ended = std::move(m_current);
  ended->SetAnnounceFilter(NeverAnnounce);
  ended->End();
  return true;
}

void LiveEventsFeature::HandleLoadFailed() {
  if (!m_current) return;
  // With a limit of 2 and the counter at zero, the first and second failures load again and the
  // third drops the event.
  if (_AutoRefreshOnLoadingFailed && m_loadingFailedRetries < _MaxLoadingRetryAttempts) {
    ++m_loadingFailedRetries;
    m_current->Load();
    return;
  }
  m_loadingFailedRetries = 0;
  // Refresh acts only on an empty slot, so the event is moved out first. It must also leave the
  // list before Refresh, or it would be picked again while ongoing.
  const std::shared_ptr<LiveEvent> dropped = std::move(m_current);
  dropped->SetAnnounceFilter(NeverAnnounce);
  Remove(dropped->ID);
  Refresh();
}

}  // namespace vantrel::live_events

/*
 * Runs the missions of the current live event, from their set-up out of configuration and save to
 * their completion and reward. SetUpMissions fills m_all, and the active, unfinished and current
 * pointers all point at its elements, so they are reset whenever it is refilled. Gameplay reports
 * move the progress of the active mission; a skin mission completes when its unlock rule fires,
 * the others when a game ends. Complete records the result in the save and names the next mission,
 * which becomes active only when the next game starts.
 */
#include "events/liveevents/live_event_mission_manager_component.hpp"

#include <algorithm>
#include <cctype>

#include "core/facades/app_info.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "services/monetisation/analytics/live_event_analytics_manager_component.hpp"

namespace yolkrise {

namespace {

using ReadyObserver = vantrel::observing::Observer<LiveEventReadyMessage>;
using RuleHandler = SkinUnlockRule::RuleUnlockedHandler::Handler;

// Compares the lengths as well: "Egg" equals "egg" but not "eggs". The casts are needed because
// tolower is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// An empty text counts as blank too, since all_of is true for an empty range; this is how a save
// entry without a version is recognised.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The game's event that the service runs now; none without one.
YolkriseLiveEvent* CurrentGameEvent() {
  // A different kind of manager may hold the service's slot; the cast then gives null and this
  // component acts as if no event were running.
  const auto* service = dynamic_cast<const YolkriseLiveEventService*>(LiveEventService::Manager());
  return service ? service->LiveEvent() : nullptr;
}

// Null when either the analytics component or its record is absent, so callers check before
// counting.
LiveEventAnalyticsData* AnalyticsRecord() {
  LiveEventAnalyticsManagerComponent* analytics = LiveEventAnalyticsManagerComponent::Instance();
  return analytics ? analytics->AnalyticsData() : nullptr;
}

// Matches the identifier exactly, including case. Null means the saved mission is no longer
// configured.
const LiveEventMissionConfig* ConfigOf(const YolkriseLiveEvent& event, const std::string& identifier) {
  for (const LiveEventMissionConfig& mission : event.Missions())
    if (mission.MissionDetailConfig.Identifier == identifier) return &mission;
  return nullptr;
}

}  // namespace

engine::Routine LiveEventMissionManagerComponent::InitialiseComponent() {
  // The first registration is kept, as with the game's other single managers.
  if (LiveEventMissionService::IsRegistered(nullptr)) LiveEventMissionService::Register(this);
  co_return;
}

void LiveEventMissionManagerComponent::OnEnable() {
  LiveEventReadyMessage::AddObserver(ReadyObserver::Bind<&LiveEventMissionManagerComponent::HandleReady>(this));
}

void LiveEventMissionManagerComponent::OnDisable() {
  LiveEventReadyMessage::RemoveObserver(ReadyObserver::Bind<&LiveEventMissionManagerComponent::HandleReady>(this));
}

void LiveEventMissionManagerComponent::OnDestroy() {
  // The rules are shared objects that can outlive this component, and their handlers are bound to
  // `this`, so they must be removed before it goes.
  DropSubscriptions();
  if (LiveEventMissionService::IsRegistered(this)) LiveEventMissionService::Register(nullptr);
}

void LiveEventMissionManagerComponent::HandleReady(const LiveEventReadyMessage&) { SetUpMissions(); }

void LiveEventMissionManagerComponent::RefreshLiveEventMissions() {
  // Without a running event the missions stay as they are and no line is logged.
  if (!CurrentGameEvent()) return;
  SetUpMissions();
  engine::Log::Info(kRefreshedLine);
}

// m_subscribed shares ownership of its rules, so each one is still there to have its handler
// removed. The list is emptied afterwards so that no rule is handled twice.
void LiveEventMissionManagerComponent::DropSubscriptions() {
  for (const auto& rule : m_subscribed)
    rule->Unlocked().Remove(RuleHandler::Bind<&LiveEventMissionManagerComponent::HandleRuleUnlocked>(this));
  m_subscribed.clear();
}

// Looks the entry up afresh on each call, because it lives inside a list of the current save that
// can grow and move. Use the pointer only until that list changes. Null when no save is loaded, no
// event has been set up yet or the save has no entry for this event.
LiveEventProgressData* LiveEventMissionManagerComponent::ProgressData() const {
  SaveFile* save = PersistenceService::GetCurrentSaveFile();
  if (!save || m_eventIdentifier.empty()) return nullptr;
  auto& entries = save->LiveEventProgressData;
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const LiveEventProgressData& e) { return e.LiveEventIdentifier == m_eventIdentifier; });
  return it == entries.end() ? nullptr : &*it;
}

// Sets m_eventIdentifier first, because ProgressData searches by it: an event with ID 12 is saved
// under "12". Gives the event's entry in the current save, created or brought up to date where
// needed, or null when no save is loaded.
LiveEventProgressData* LiveEventMissionManagerComponent::FindOrCreateProgressData(const YolkriseLiveEvent& event) {
  m_eventIdentifier = std::to_string(event.ID);
  if (!PersistenceService::GetCurrentSaveFile()) {
    engine::Log::Warning("Live event " + m_eventIdentifier + ": no save is loaded, so its missions wait");
    return nullptr;
  }
  if (!ProgressData()) {
    LiveEventProgressData fresh;
    fresh.LiveEventIdentifier = m_eventIdentifier;
    fresh.MissionProgressData = LiveEventConfigParser::LiveEventMissionProgressDataFromConfig(event.Missions());
    fresh.SaveDataVersionString = vantrel::AppInfo::Version();
    PersistenceService::SaveWithModifications([&](SaveFile& save) { save.LiveEventProgressData.push_back(fresh); });
    // The list received a copy of `fresh`, so the entry is looked up again to give the one in the
    // save.
    return ProgressData();
  }
  LiveEventProgressData* entry = ProgressData();
  bool changed = false;
  if (IsBlank(entry->SaveDataVersionString)) {
    // Written before entries carried their version: unfinished missions start over on the
    // configured requirement.
    for (LiveEventMissionProgressData& progress : entry->MissionProgressData) {
      // Completed missions keep their numbers. An unfinished one at 3 of 10 whose configuration
      // now asks for 5 becomes 0 of 5; if it is no longer configured it becomes 0 of 10.
      if (LiveEventMissionProgress::IsCompleted(progress)) continue;
      progress.sCurrentProgress = 0;
      if (const LiveEventMissionConfig* config = ConfigOf(event, progress.sIdentifier))
        progress.sRequiredProgress = config->MissionDetailConfig.MissionRequirement;
    }
    entry->SaveDataVersionString = vantrel::AppInfo::Version();
    changed = true;
  }
  // A mission configured after the entry was written gets its own progress; a saved one no
  // longer configured is kept, unused.
  for (const LiveEventMissionConfig& mission : event.Missions()) {
    const std::string& id = mission.MissionDetailConfig.Identifier;
    const bool saved = std::any_of(entry->MissionProgressData.begin(), entry->MissionProgressData.end(),
                                   [&](const LiveEventMissionProgressData& p) { return p.sIdentifier == id; });
    if (saved) continue;
    entry->MissionProgressData.push_back({id, 0, mission.MissionDetailConfig.MissionRequirement});
    changed = true;
  }
  // The entry was edited in place, so the save is written without a modification function, and
  // only if something changed.
  if (changed) PersistenceService::SaveWithModifications({});
  return entry;
}

// Rebuilds the whole mission state, so it may run repeatedly for the same event: on the ready
// message and on each refresh. The two checks at the top come before anything is cleared, so
// leaving there keeps the previous missions.
void LiveEventMissionManagerComponent::SetUpMissions() {
  YolkriseLiveEvent* event = CurrentGameEvent();
  if (!event) return;
  // Before the rule database is up a skin mission would find no rule: the live events set the
  // missions up again once start-up is over.
  if (!SkinUnlockRuleService::Rules()) return;
  // Everything is reset before the entry is looked up: if no save is loaded, the component is left
  // with no missions, not with those of an earlier set-up. The pointer lists are emptied before
  // the missions they point at.
  DropSubscriptions();
  m_active.clear();
  m_unfinished.clear();
  m_current = nullptr;
  // A waiting next mission needs no flag here: its identifier is already in the save as the
  // current one and is found below.
  m_nextMissionPending = false;
  m_all.clear();
  LiveEventProgressData* entry = FindOrCreateProgressData(*event);
  if (!entry) return;
  m_all = LiveEventConfigParser::LiveEventMissionsFromConfig(event->Missions(), entry->MissionProgressData);
  for (const EventMission& mission : m_all)
    if (!IsKnownLiveEventMissionType(mission.MissionType()))
      engine::Log::Warning("Live event " + m_eventIdentifier + ": mission \"" + mission.Identifier() + "\" has the unknown type " +
                           std::to_string(mission.MissionType()) + " and never progresses");
  const auto current = std::find_if(m_all.begin(), m_all.end(),
                                    [&](const EventMission& m) { return m.Identifier() == entry->CurrentMissionIdentifier; });
  if (current != m_all.end()) {
    current->IsUnlocked = true;
    // Keeps the order of m_all, which decides what comes next: with A finished, B current and C
    // open the list is B, C, and completing B leaves C at the front.
    for (EventMission& mission : m_all)
      if (!IsFinished(mission.Identifier())) m_unfinished.push_back(&mission);
    Activate(*current);
  }
  // Done whether or not a current mission was found, since the skin rewards come from the
  // configured missions alone.
  event->UpdateSkinsForEvent(LiveEventConfigParser::SkinUnlockRewardsFromConfig(event->Missions()));
  MarkUnlocked();
}

bool LiveEventMissionManagerComponent::IsFinished(const std::string& identifier) const {
  const LiveEventProgressData* entry = ProgressData();
  return entry && std::find(entry->FinishedMissionIdentifiers.begin(), entry->FinishedMissionIdentifiers.end(), identifier) !=
                      entry->FinishedMissionIdentifiers.end();
}

// Only ever unlocks: missions that are finished or current are opened, and one already open is
// skipped. Without a save entry nothing changes.
void LiveEventMissionManagerComponent::MarkUnlocked() {
  const LiveEventProgressData* entry = ProgressData();
  if (!entry) return;
  for (EventMission& mission : m_all) {
    if (mission.IsUnlocked) continue;
    const bool finished = std::any_of(entry->FinishedMissionIdentifiers.begin(), entry->FinishedMissionIdentifiers.end(),
                                      [&](const std::string& id) { return SameIgnoringCase(id, mission.Identifier()); });
    if (finished || mission.Identifier() == entry->CurrentMissionIdentifier) mission.IsUnlocked = true;
  }
}

// Makes this the one active mission. A skin mission also needs its unlock rule, found by the
// reward value; without that rule the mission is unlocked but the method leaves before m_active
// and m_current change.
void LiveEventMissionManagerComponent::Activate(EventMission& mission) {
  mission.IsUnlocked = true;
  if (mission.Reward().RewardType() == LiveEventRewardType::Skin) {
    const std::shared_ptr<SkinUnlockRule> rule = SkinUnlockRuleService::FindRuleWithID(mission.Reward().RewardValue());
    if (!rule) {
      std::string line = kSkinNotFoundLine;
      line.append("Rule not found: ").append(mission.Reward().RewardValue());
      engine::Log::Warning(line);
      return;
    }
    rule->EventMissionActive = true;
    const RuleHandler handler = RuleHandler::Bind<&LiveEventMissionManagerComponent::HandleRuleUnlocked>(this);
    // Activating the same mission again must not add the handler twice, or one unlock would be
    // handled twice; the check also keeps the rule from being listed twice in m_subscribed.
    if (!rule->Unlocked().IsSubscribed(handler)) {
      rule->Unlocked().Add(handler);
      m_subscribed.push_back(rule);
    }
  }
  // Replaces the list instead of adding to it, so there is never more than one active mission.
  m_active = {&mission};
  m_current = &mission;
}

// Applies one report to the active mission if its type matches; others are ignored. With
// `keepHighest` the value is a total, otherwise an amount to add, and a completed mission takes no
// more additions. Nothing completes here, so m_active can be walked safely: reaching the goal in
// mid-game takes effect in OnLiveEventGameEnded.
void LiveEventMissionManagerComponent::OnMissionProgressed(LiveEventMissionType type, std::int32_t value, bool keepHighest) {
  for (EventMission* mission : m_active) {
    if (mission->MissionType() != static_cast<std::int32_t>(type) || !mission->ProgressObject()) continue;
    LiveEventMissionProgressData& progress = *mission->ProgressObject();
    if (keepHighest)
      LiveEventMissionProgress::SetProgress(progress, value, true);
    else if (!LiveEventMissionProgress::IsCompleted(progress))
      LiveEventMissionProgress::AddProgress(progress, value);
  }
}

void LiveEventMissionManagerComponent::OnLiveEventGameStarted() {
  // The switch to the next mission waits until here, so the finished one stays the current mission
  // between games. The front of m_unfinished is the mission that Complete saved as current.
  if (m_nextMissionPending) {
    m_nextMissionPending = false;
    if (!m_unfinished.empty()) Activate(*m_unfinished.front());
  }
  // The event's first game is logged before the count includes it.
  if (LiveEventAnalyticsManagerComponent* analytics = LiveEventAnalyticsManagerComponent::Instance())
    analytics->OnLiveEventGameStarted();
  if (LiveEventAnalyticsData* record = AnalyticsRecord()) ++record->GamesPlayed;
}

void LiveEventMissionManagerComponent::OnLiveEventGameEnded() {
  // Completing changes the list: take the ones due first.
  std::vector<EventMission*> due;
  for (EventMission* mission : m_active)
    if (mission->Reward().RewardType() != LiveEventRewardType::Skin && mission->ProgressObject() &&
        LiveEventMissionProgress::IsCompleted(*mission->ProgressObject()))
      due.push_back(mission);
  for (EventMission* mission : due) Complete(*mission);
}

void LiveEventMissionManagerComponent::HandleRuleUnlocked(SkinUnlockRule& rule, bool, bool) {
  // The rule's ID is matched against the active mission's reward value, the same link that
  // Activate used to find the rule. A rule that belongs to no active mission is ignored.
  const auto it = std::find_if(m_active.begin(), m_active.end(),
                               [&](const EventMission* m) { return m->Reward().RewardValue() == rule.RuleID(); });
  if (it == m_active.end()) return;
  EventMission& mission = **it;
  // Unsubscribed before completing, so another unlock of this rule no longer reaches the
  // component; m_subscribed is kept in step.
  rule.Unlocked().Remove(RuleHandler::Bind<&LiveEventMissionManagerComponent::HandleRuleUnlocked>(this));
  std::erase_if(m_subscribed, [&](const auto& held) { return held.get() == &rule; });
  if (mission.MissionType() == static_cast<std::int32_t>(LiveEventMissionType::CollectBuddyRescueKey))
    BuddyRescueKeyRequirementMetEvent::NotifyObservers();
  else
    EventSkinUnlockedEvent::NotifyObservers();
  Complete(mission);
}

// Shared end of both completion paths. All edits to the entry are made in place and written by the
// one save near the end. Without an entry nothing happens, not even the reward.
void LiveEventMissionManagerComponent::Complete(EventMission& mission) {
  LiveEventProgressData* entry = ProgressData();
  if (!entry) return;
  // The identifier in the save is what keeps a reward from being given twice: a mission already
  // listed skips the reward and its analytics but still leaves the lists below.
  if (!IsFinished(mission.Identifier())) {
    entry->FinishedMissionIdentifiers.push_back(mission.Identifier());
    mission.Reward().ConsumeReward();
    if (LiveEventAnalyticsManagerComponent* analytics = LiveEventAnalyticsManagerComponent::Instance())
      analytics->OnMissionFinished(View(mission));
  }
  // A skin rule can fire while the counter is short, so 3 of 5 is raised to 5 of 5. This comes
  // after the analytics call above, which therefore sees the count as it was.
  if (LiveEventMissionProgressData* progress = mission.ProgressObject()) progress->sCurrentProgress = progress->sRequiredProgress;
  // Only the pointers go; the mission stays in m_all, and m_current still points at it until
  // another one is activated.
  std::erase(m_active, &mission);
  std::erase(m_unfinished, &mission);
  if (m_unfinished.empty()) {
    if (LiveEventAnalyticsManagerComponent* analytics = LiveEventAnalyticsManagerComponent::Instance())
      analytics->OnAllMissionFinished();
  } else {
    // Saved at once, so a set-up after a restart picks up this mission, while the running session
    // waits for the flag at the next game start.
    entry->CurrentMissionIdentifier = m_unfinished.front()->Identifier();
    m_nextMissionPending = true;
  }
  PersistenceService::SaveWithModifications({});
  // Opens the next mission now that the entry names it as current, although it does not count
  // progress until it is activated.
  MarkUnlocked();
}

// Builds a separate copy for screens and analytics, so changing a view does not touch the mission.
// Without a progress object the view keeps its default numbers.
LiveEventMission LiveEventMissionManagerComponent::View(const EventMission& mission) {
  LiveEventMission view;
  view.MissionType = mission.MissionType();
  if (const LiveEventMissionProgressData* progress = mission.ProgressObject()) {
    view.RequiredProgress = progress->sRequiredProgress;
    view.CurrentProgress = progress->sCurrentProgress;
  }
  view.Description = std::string(LiveEventMissionDescriptionKey(mission.MissionType()));
  view.Identifier = mission.Identifier();
  view.RewardType = static_cast<std::int32_t>(mission.Reward().RewardType());
  view.RewardValue = mission.Reward().RewardValue();
  return view;
}

std::optional<LiveEventMission> LiveEventMissionManagerComponent::CurrentActiveMission() const {
  // After a completion this still gives the finished mission until the next game starts.
  return m_current ? std::optional(View(*m_current)) : std::nullopt;
}

std::optional<ActiveMissionProgress> LiveEventMissionManagerComponent::CurrentActiveMissionProgress() const {
  if (!m_current) return std::nullopt;
  const LiveEventMissionProgressData* progress = m_current->ProgressObject();
  // A current mission without a progress object gives default values; an empty result means that
  // there is no current mission.
  return progress ? ActiveMissionProgress{progress->sCurrentProgress, progress->sRequiredProgress} : ActiveMissionProgress{};
}

std::vector<LiveEventMission> LiveEventMissionManagerComponent::GetAllMissions() const {
  std::vector<LiveEventMission> views;
  // Finished and locked missions are included, in the order of m_all.
  for (const EventMission& mission : m_all) views.push_back(View(mission));
  return views;
}

std::vector<std::string> LiveEventMissionManagerComponent::UnfinishedMissionIdentifiers() const {
  std::vector<std::string> ids;
  for (const EventMission* mission : m_unfinished) ids.push_back(mission->Identifier());
  return ids;
}

// Holds one identifier at most, and none between a completion and the next game start.
std::vector<std::string> LiveEventMissionManagerComponent::ActiveMissionIdentifiers() const {
  std::vector<std::string> ids;
  for (const EventMission* mission : m_active) ids.push_back(mission->Identifier());
  return ids;
}

// What gameplay reports; the analytics' running totals are counted here too.

void LiveEventMissionManagerComponent::OnPlayerLayEgg() {
  // The mission report and the analytics total are independent: the egg is counted in the record
  // even when no active mission asks for eggs.
  OnMissionProgressed(LiveEventMissionType::LayEggs, 1, false);
  if (LiveEventAnalyticsData* record = AnalyticsRecord()) ++record->EggsLaid;
}

void LiveEventMissionManagerComponent::OnPlayerPerfectLanding() {
  OnMissionProgressed(LiveEventMissionType::GetPerfectLanding, 1, false);
  if (LiveEventAnalyticsData* record = AnalyticsRecord()) ++record->PerfectLandings;
}

void LiveEventMissionManagerComponent::OnPlayerScored(std::int32_t points) {
  OnMissionProgressed(LiveEventMissionType::EarnPoints, points, false);
  if (LiveEventAnalyticsData* record = AnalyticsRecord()) record->CumulativeScore += points;
}

void LiveEventMissionManagerComponent::OnPlayerScoredInSingleRun(std::int32_t score) {
  // The score is a run's total, not an amount to add, hence `true`. It is not added to
  // CumulativeScore, which grows through OnPlayerScored.
  OnMissionProgressed(LiveEventMissionType::EarnPointsInSingleRun, score, true);
}

void LiveEventMissionManagerComponent::OnPlayerDestroyedBlock() {
  OnMissionProgressed(LiveEventMissionType::DestroyBlocks, 1, false);
}

void LiveEventMissionManagerComponent::OnPlayerCollectedLiveEventBuddyRescueKey() {
  OnMissionProgressed(LiveEventMissionType::CollectBuddyRescueKey, 1, false);
}

void LiveEventMissionManagerComponent::OnPlayerFinishedEventGame() {
  // Counted before the game is closed, so that this game can complete the mission: at 4 of 5 it
  // becomes 5 of 5 and is found due straight away.
  OnMissionProgressed(LiveEventMissionType::PlayEventGame, 1, false);
  OnLiveEventGameEnded();
}

}  // namespace yolkrise

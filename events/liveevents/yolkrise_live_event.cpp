/*
 * Ties a live event to the skin unlock rules it plays for. Its content is parsed into rewards,
 * while a separately supplied list of rule ids is resolved into a bucket of shared rule objects.
 * Questions about unlocked skins, the mission number and skin membership are answered from that
 * bucket, so they reflect its last rebuild. Ending the event clears the active mark on the
 * bucket's rules.
 */
#include "events/liveevents/yolkrise_live_event.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/live_event_missions.hpp"

namespace yolkrise {

namespace {
// Reminder boundaries in seconds: seven, three, two and one days before the start.
constexpr std::int64_t kReminderWeek = 604800;
constexpr std::int64_t kReminderThreeDays = 259200;
constexpr std::int64_t kReminderTwoDays = 172800;
constexpr std::int64_t kReminderDay = 86400;

std::string JoinRuleIds(const std::vector<std::string>& ids) {
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ", ") + id;
  return joined;
}
}  // namespace

void YolkriseLiveEvent::ParseContent(const std::string& content) {
  m_rewards = LiveEventConfigParser::ReadContent(content, ID);
}

bool YolkriseLiveEvent::SetupLoadedAssets() { return m_assets.Setup(Assets); }

void YolkriseLiveEvent::OnEventEnded() {
  // The rules are shared objects that can outlive this event, so the mark has to be cleared on
  // them explicitly.
  for (const auto& rule : m_bucket) rule->EventMissionActive = false;
}

void YolkriseLiveEvent::OnConfigUpdated() {
  // An active event resolves its stored ids again; an inactive one keeps its bucket as it is.
  if (IsActive) UpdateSkinRuleBucket();
}

bool YolkriseLiveEvent::CheckAllSkinsUnlocked() const {
  // An empty bucket answers true, as all_of does for an empty range.
  return std::all_of(m_bucket.begin(), m_bucket.end(), [](const auto& rule) { return rule->IsUnlocked(); });
}

// Works from the parsed missions, not from the bucket or its ids. An id without a rule is logged
// and skipped, and the ones after it are still looked up.
YolkriseLiveEvent::RuleList YolkriseLiveEvent::EventSkinUnlockRulesList() const {
  RuleList rules;
  for (const std::string& id : LiveEventConfigParser::SkinUnlockRewardsFromConfig(m_rewards.Missions)) {
    if (std::shared_ptr<SkinUnlockRule> rule = SkinUnlockRuleService::FindRuleWithID(id))
      rules.push_back(std::move(rule));
    else
      vantrel::runtime::LogUtility::Verbose("Live event {0} names a skin rule that does not exist: Rule not found: {1}", ID, id);
  }
  return rules;
}

std::int32_t YolkriseLiveEvent::GetCurrentMissionNumber() const {
  const auto unlocked = std::count_if(m_bucket.begin(), m_bucket.end(), [](const auto& rule) { return rule->IsUnlocked(); });
  // One past the unlocked count, capped at the bucket size: of three rules, one unlocked gives 2
  // and three unlocked give 3. An empty bucket gives 0.
  return static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(unlocked) + 1, m_bucket.size()));
}

bool YolkriseLiveEvent::CheckIfEventHasSkinID(const std::string& skinKey) const {
  return std::any_of(m_bucket.begin(), m_bucket.end(), [&](const auto& rule) { return rule->HasSkinIDAsReward(skinKey); });
}

std::int32_t YolkriseLiveEvent::GetReminderPopupSupposedInstance() const {
  const std::int64_t t = TimeLeftToEventStart();
  // Each boundary itself gives 0: the reminders are due strictly inside their periods.
  if (t == kReminderWeek || t == kReminderThreeDays || t == kReminderTwoDays || t == kReminderDay) return 0;
  // The tests run from the longest period down, so the first match is the right one. Five days
  // left is 432000 seconds, which is below a week and above three days and gives 1.
  if (t > kReminderWeek) return 0;
  if (t > kReminderThreeDays) return 1;
  if (t > kReminderTwoDays) return 2;
  if (t > kReminderDay) return 3;
  return 4;
}

void YolkriseLiveEvent::UpdateSkinsForEvent(std::vector<std::string> ruleIds) {
  // The ids are kept, not just the rules found, so that a later configuration update can rebuild
  // the bucket.
  m_skinRuleIds = std::move(ruleIds);
  UpdateSkinRuleBucket();
}

void YolkriseLiveEvent::UpdateSkinRuleBucket() {
  // Emptied first so that a rebuild replaces the old rules instead of adding to them. Rules then
  // follow the order of the ids, which end at the first one not found.
  m_bucket.clear();
  for (const std::string& id : m_skinRuleIds) {
    std::shared_ptr<SkinUnlockRule> rule = SkinUnlockRuleService::FindRuleWithID(id);
    if (!rule) {
      // The rules found so far stay: the event goes on with the skins it has.
      vantrel::runtime::LogUtility::Verbose("Error getting skin unlock rules for yolkrise live event: {0} - {1}",
                                            JoinRuleIds(m_skinRuleIds), "Rule not found: " + id);
      return;
    }
    // Always written, in every build: it is how a run shows which skins an event plays for.
    engine::Log::Info("-=-=-=-=->>> ADDED " + rule->RuleID() + " to Live EVent Skin Unlock Rules!");
    m_bucket.push_back(std::move(rule));
  }
}

}  // namespace yolkrise

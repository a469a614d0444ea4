/*
 * Keeps the key counter's text in step with the challenge being played. Enabling picks a progress
 * source by game type, or none, and each frame's update polls that source until the requirement is
 * met. After a revive, the text left from before is corrected first, which can end the counting
 * before a source is read.
 */
#include "ui/screens/gameplay/event_progress_update_handler.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/facades/live_event_mission_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

namespace {

std::string CounterText(std::int32_t current, std::int32_t required) {
  return std::to_string(current) + "/" + std::to_string(required);
}

// Accepts the text only if all of it is one number that fits 32 bits: "12" gives 12, while "12 ",
// "+5" and an empty text give nothing.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Read every frame: the progress alone, not a copy of the mission with its texts.
std::int32_t LiveEventKeyProgressSource::CurrentProgress() const {
  const auto progress = LiveEventMissionService::CurrentActiveMissionProgress();
  return progress ? progress->Current : 0;
}

std::int32_t LiveEventKeyProgressSource::RequiredProgress() const {
  const auto progress = LiveEventMissionService::CurrentActiveMissionProgress();
  return progress ? progress->Required : 0;
}

DailyChallengeKeyProgressSource::DailyChallengeKeyProgressSource() : m_required(SaveFileAccessor::NumberOfKeysRequired()) {}

std::int32_t DailyChallengeKeyProgressSource::CurrentProgress() const { return SaveFileAccessor::NumberOfKeysCollected(); }

void EventProgressUpdateHandler::OnEnable() {
  // Runs before the source is chosen because it works from the text still on show. It may set
  // m_done, which is not cleared here, so a finished counter stays frozen when enabled again.
  if (GameFlowManager::DidReviveInCurrentGame()) ApplyReviveAdjustment();
  m_source.reset();
  m_shown.reset();
  const GameType type = CurrentGameType();
  if (type == GameType::DailyChallenge && DailyChallengeUtility::IsDailyChallengeSkinAvailable()) {
    m_source = std::make_unique<DailyChallengeKeyProgressSource>();
  } else if (type == GameType::LiveEventChallenge && !LiveEventService::UnlockedAllRewards() &&
             LiveEventMissionService::CurrentActiveMission()) {
    // Without an active mission there is nothing to count toward.
    m_source = std::make_unique<LiveEventKeyProgressSource>();
  }
}

void EventProgressUpdateHandler::Update() {
  BaseTextComponent* text = m_text.Get();
  if (m_done || !text || !m_source) return;
  const std::int32_t current = m_source->CurrentProgress();
  const std::int32_t required = m_source->RequiredProgress();
  // m_shown is empty after each enable, so the first update with a source writes the text.
  if (m_shown != std::pair{current, required}) {
    text->SetText(CounterText(current, required));
    m_shown = std::pair{current, required};
  }
  // Checked after the text is written, so the final count is on show before updates stop.
  if (current >= required) m_done = true;
}

void EventProgressUpdateHandler::ApplyReviveAdjustment() {
  // In a live event, a mission of another type is left alone, as its count is not of keys. A daily
  // challenge, or a live event without a mission, goes on to the text check.
  if (CurrentGameType() == GameType::LiveEventChallenge) {
    const auto mission = LiveEventMissionService::CurrentActiveMission();
    if (mission && mission->MissionType != LiveEventMission::CollectBuddyRescueKey) return;
  }
  BaseTextComponent* text = m_text.Get();
  if (!text) return;
  const std::string shown = text->Text();
  const std::size_t slash = shown.find('/');
  if (slash == std::string::npos) return;
  const auto first = WholeNumber(std::string_view(shown).substr(0, slash));
  const auto second = WholeNumber(std::string_view(shown).substr(slash + 1));
  // With "4/5", 4 + 1 is not below 5, so the text becomes "5/5"; "3/5" stays as it is. The sum is
  // made in 64 bits so that the largest count cannot overflow.
  if (!first || !second || static_cast<std::int64_t>(*first) + 1 < *second) return;
  // One key short after a revive counts as met: the revive brought the bird back at the key.
  text->SetText(CounterText(*second, *second));
  m_done = true;
}

}  // namespace yolkrise

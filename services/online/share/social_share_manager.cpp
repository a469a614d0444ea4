/*
 * Runs one share at a time through the states Idle, Capturing and WaitingForSheet.
 * ShareCurrentView starts a routine that waits, captures, saves and calls the share sheet; the
 * sheet's answer comes back through the receiver set in Awake and ends in OnShareComplete. A share
 * that fails or is backed out of ends in EndShare. Both endings set Idle and remove the back
 * button handler before they hand control to GameFlowManager.
 */
#include "services/online/share/social_share_manager.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/device/back_button_handlers.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/android_bridge.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/score/score_utility.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/online/share/screenshot_file_manager.hpp"
#include "services/online/share/screenshot_manager.hpp"
#include "services/online/share/share_ui_controller.hpp"
#include "services/online/share/social_share_bridges.hpp"
#include "services/online/share/social_share_reward_handler.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise::share {

std::string_view ShareTypeName(ShareType type) {
  switch (type) {
    case ShareType::BestScore: return "BestScore";
    case ShareType::Leaderboard: return "Leaderboard";
    case ShareType::RoomComplete: return "RoomComplete";
    case ShareType::Unset: break;
  }
  return "Unset";
}

void SocialShareManager::Awake() {
  s_instance = this;
  ShareManager::Register(this);
  // The callback captures this, so OnDestroy has to clear it before the object goes.
  engine::AndroidBridge::SetReceiver(std::string(kReceiverObject), std::string(kReceiverMethod),
                                     [this](const std::string& text) { OnShareComplete(text); });
}

void SocialShareManager::Start() {
  AndroidSocialShareBridge::SetReceiverClassName(kReceiverObject);
  AndroidSocialShareBridge::SetReceiverMethodName(kReceiverMethod);
  AndroidSocialShareBridge::SetAuthority(kAuthority);
  // The screenshot and reward pointers are tested before use: without the first a share ends as a
  // failed capture, without the second it earns nothing.
  m_screenshots = GetComponent<ScreenshotManager>();
  m_files = GetComponent<ScreenshotFileManager>();
  m_rewards = GetComponent<SocialShareRewardHandler>();
}

void SocialShareManager::OnDestroy() {
  vantrel::device::BackButtonHandlers::Remove(this);
  // Only the current instance clears the shared registrations; an older manager destroyed after a
  // newer one woke leaves the newer one's in place.
  if (s_instance == this) {
    s_instance = nullptr;
    ShareManager::Register(nullptr);
    engine::AndroidBridge::SetReceiver(std::string(kReceiverObject), std::string(kReceiverMethod), nullptr);
  }
}

void SocialShareManager::ConfigureBestScoreShareData(std::int32_t highScore) {
  if (ShareUIController* card = m_card.Get()) card->ConfigureBestScoreShareData(highScore);
}

void SocialShareManager::ConfigureLeaderboardShareData(std::string_view rank, std::string_view score) {
  if (ShareUIController* card = m_card.Get()) card->ConfigureLeaderboardShareData(rank, score);
}

void SocialShareManager::ConfigureRoomCompleteShareData() {
  if (ShareUIController* card = m_card.Get()) card->ConfigureRoomCompleteShareData();
}

engine::Routine SocialShareManager::SetupUI() {
  ShareUIController* card = m_card.Get();
  if (!card) {
    engine::Log::Error("SocialShareManager : there is no share card to show; the share closes");
    GameFlowManager::HandleShareCancelled();
    co_return;
  }
  co_await card->SetupUI();
}

void SocialShareManager::HandleShareUIClosing() {
  if (ShareUIController* card = m_card.Get()) card->HandleShareUIClosing();
}

std::string SocialShareManager::Caption(std::int32_t bestScore) const {
  std::string caption = Localiser::Localise(m_captionKey);
  // A finished room is its own news; the score belongs to the bird's cards.
  if (CurrentGameType() == GameType::Interior) return caption;
  // With the caption "New best!" and a score of 120 this gives "New best! 120".
  return fmt::format("{} {}", caption, bestScore);
}

void SocialShareManager::ShareCurrentView(double delay) {
  if (m_state != State::Idle) {
    engine::Log::Warning("SocialShareManager : a share is under way; the new one is ignored");
    return;
  }
  const ScoreData* classic = ScoreUtility::ClassicScore();
  // The state leaves Idle before the routine starts, because EndShare does nothing in Idle and a
  // failed capture would then not close the share screen.
  m_state = State::Capturing;
  vantrel::device::BackButtonHandlers::Add(this, [this] {
    // Stopped first, so the routine cannot go on to open the sheet after the share has ended.
    StopRoutine(m_routine);
    EndShare("the player went back");
  });
  // The score is read now and passed along, so a change during the delay does not reach the
  // caption; without a classic score it is 0.
  m_routine = StartRoutine(ShareRoutine(delay, classic ? classic->HighScore() : 0));
}

engine::Routine SocialShareManager::ShareRoutine(double delay, std::int32_t bestScore) {
  co_await engine::WaitForSecondsRealtime{delay};
  const std::filesystem::path path = ScreenshotFileManager::ScreenshotFilePath();
  ScreenshotFileManager::DeleteScreenshotIfExists(path);
  std::optional<std::string> png;
  if (m_screenshots) co_await m_screenshots->Capture(png);
  if (!png) {
    EndShare("the screen could not be captured");
    co_return;
  }
  if (!ScreenshotFileManager::SaveScreenshot(path, *png)) {
    EndShare("the picture could not be written");
    co_return;
  }
  const std::string caption = Caption(bestScore);
  co_await ScreenshotFileManager::WaitForFile(path);
  // Set before the call, because OnShareComplete drops an answer that arrives in any other state,
  // even one that comes while Share is still running.
  m_state = State::WaitingForSheet;
  if (!AndroidSocialShareBridge::Share(caption, path.string())) EndShare("the share sheet did not open");
}

void SocialShareManager::OnShareComplete(const std::string& json) {
  if (m_state != State::WaitingForSheet) {
    engine::Log::Warning("SocialShareManager : a share answer came with no share waiting for one; dropped");
    return;
  }
  std::string method;
  bool completed = false;
  // With exceptions turned off, malformed text parses to a discarded value, which is no object.
  // {"Method":"Twitter","Completed":true} gives a completed share on Twitter; a "Completed" of
  // "true" in quotes is no boolean, so that share counts as cancelled.
  const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
  if (answer.is_object()) {
    if (auto it = answer.find("Method"); it != answer.end() && it->is_string()) method = it->get<std::string>();
    if (auto it = answer.find("Completed"); it != answer.end() && it->is_boolean()) completed = it->get<bool>();
  } else {
    engine::Log::Warning(fmt::format("SocialShareManager : the share answer \"{}\" is no JSON object; not completed", json));
  }
  // Idle from here on, so a second answer is dropped and cannot reward twice.
  m_state = State::Idle;
  vantrel::device::BackButtonHandlers::Remove(this);
  if (completed && m_rewards) m_rewards->HandleSharingRewardWithMethod(method);
  if (auto* log = LogManagerComponent::SharedInstance())
    log->HandlePlayerDidShareScore(method, completed ? "success" : "cancelled", ShareTypeName(CurrentShareType));
  GameFlowManager::HandleShareBestScoreClosing();
}

void SocialShareManager::EndShare(std::string_view why) {
  // If the share has already ended, the game flow is not told a second time.
  if (m_state == State::Idle) return;
  engine::Log::Warning(fmt::format("SocialShareManager : the share ends unshared: {}", why));
  m_state = State::Idle;
  vantrel::device::BackButtonHandlers::Remove(this);
  GameFlowManager::HandleShareCancelled();
}

}  // namespace yolkrise::share

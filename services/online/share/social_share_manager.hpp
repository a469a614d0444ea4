#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/facades/share_manager.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise::share {

class ScreenshotManager;
class ScreenshotFileManager;
class ShareUIController;
class SocialShareRewardHandler;

/// "BestScore", "Leaderboard", "RoomComplete" or "Unset": the share kind as analytics names it.
std::string_view ShareTypeName(ShareType type);

/// Photographs the share card, writes it to the share file and hands picture and caption to
/// the native share sheet; the sheet's answer ("OnShareComplete" on the object
/// "SocialShareManager") rewards the share for the skin rules, is logged, and closes the share
/// screen. One share waits for one answer: a share the sheet reports as not completed (or
/// with an answer that is no JSON object) earns nothing, and answers after the first are
/// dropped. While a share runs the device back button ends it, unrewarded, back on the game
/// over, so a sheet that never answers cannot leave the card up with the cameras off; a
/// capture or a write that fails ends it so at once, logged. It is the game's sharing behind `ShareManager`, with its
/// share card (`_ShareUIController`, configured while still hidden).
class SocialShareManager : public vantrel::runtime::VantrelBehaviour, public IShareManager {
  ENGINE_COMPONENT("SocialShareManager")
 public:
  static constexpr std::string_view kReceiverObject = "SocialShareManager";
  static constexpr std::string_view kReceiverMethod = "OnShareComplete";
  static constexpr std::string_view kAuthority = "com.vantrel.yolkriseandroid.provider";

  /// The manager of the scene; null without one.
  static SocialShareManager* Instance() { return s_instance; }

  ShareType CurrentShareType = ShareType::Unset;

  void SetCurrentShareType(ShareType type) override { CurrentShareType = type; }
  void ConfigureBestScoreShareData(std::int32_t highScore) override;
  void ConfigureLeaderboardShareData(std::string_view rank, std::string_view score) override;
  void ConfigureRoomCompleteShareData() override;
  engine::Routine SetupUI() override;
  void HandleShareUIClosing() override;

  /// Shares the screen after `delay` seconds, with the best classic score of this moment.
  void ShareCurrentView(double delay);
  /// The share sheet's answer: a JSON object with "Method" and "Completed".
  void OnShareComplete(const std::string& json);
  /// Whether a share is under way (capturing, or waiting for the sheet's answer).
  bool IsSharing() const { return m_state != State::Idle; }
  /// The caption of a share made now with this best score.
  std::string Caption(std::int32_t bestScore) const;

  template <class V>
  friend void Fields(V& v, SocialShareManager& c) {
    v("_ShareCaptionTextKey", c.m_captionKey);
    v("_ShareUIController", c.m_card);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class State { Idle, Capturing, WaitingForSheet };

  engine::Routine ShareRoutine(double delay, std::int32_t bestScore);
  /// Ends the share under way and closes the share screen; why goes to the log.
  void EndShare(std::string_view why);

  std::string m_captionKey = "share.caption";
  engine::Ref<ShareUIController> m_card;
  ScreenshotManager* m_screenshots = nullptr;
  ScreenshotFileManager* m_files = nullptr;
  SocialShareRewardHandler* m_rewards = nullptr;
  State m_state = State::Idle;
  engine::RoutineHandle m_routine;

  static inline engine::StaticSlot<SocialShareManager*> s_instance{nullptr};
};

}  // namespace yolkrise::share

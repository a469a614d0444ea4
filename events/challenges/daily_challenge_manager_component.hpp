#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"

namespace vantrel::runtime {
class SkinnableObject;
}

namespace yolkrise {

class DailyFeatureResetComponent;

/// The popup that lists the skin previews whose time ran out; it takes their rule IDs
/// before it shows.
class ISkinPreviewExpiryView {
 public:
  virtual ~ISkinPreviewExpiryView() = default;
  virtual void SetUpSkinPreviews(const std::vector<std::string>& ruleIds) = 0;
};

/// The state of the daily challenge as the title, the game flow and the endless scene read
/// it through `DailyChallengeUtility`: the skin being played for (chosen and kept by the
/// buddy-rescue progression in the save), whether it can start now, its banner progress, the
/// popup-shown flag and the day's reset, whose passing it announces once on
/// `TimerExpiredEvent`.
class DailyChallengeManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                       public vantrel::runtime::IGameComponent,
                                       public vantrel::runtime::IOrderedGameComponent,
                                       public IDailyChallengeManager {
  ENGINE_COMPONENT("DailyChallengeManagerComponent")
 public:
  static constexpr const char* kDidDisplayDailyChallengeKey = "DidDisplayDailyChallenge";
  static constexpr const char* kDailyResetName = "DAILY_CHALLENGE";
  static constexpr const char* kTimeOutPopup = "DailyChallengeTimeOut";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::DailyChallengeManager;
  }
  static const char* DidDisplayDailyChallengePopupKey() { return kDidDisplayDailyChallengeKey; }

  /// The player skin of the rule with that ID; none when no rule has it.
  std::shared_ptr<vantrel::runtime::SkinnableObject> GetSkin(const std::string& ruleId) const;
  /// No daily-challenge rule is outstanding: each is owned or lent as a preview.
  bool IsSecretSkinsComplete() const;

  // What the facade answers.
  bool NeedsAdsForChallenge() const override;
  void StartDailyChallenge() override;
  void HandleDailyChallengePopupDidDisplay(bool displayed) override;
  std::string GetCurrentSkinKey() const override;
  void ToggleSkinPreviewExpiryUI() override;
  bool IsDailyChallengeSkinAvailable() const override { return !CurrentSkinRuleID().empty(); }
  bool IsUnlockedAllSecretSkins() const override { return IsSecretSkinsComplete(); }
  void AttemptToResetDailyChallenge() override;
  std::string CurrentSkinRuleID() const override;
  bool IsEnabled() const override;
  std::int32_t CurrentProgress() const override;
  std::int32_t RequiredProgress() const override;
  std::int32_t RequiredProgressInThreshold() const override;
  bool DidDisplayDailyChallengePopup() const override { return m_didDisplayPopup; }
  std::string TimeLeftBeforeResetInString() const override;
  vantrel::runtime::Event<>* TimerExpiredEvent() override { return &m_timerExpired; }

  template <class V>
  friend void Fields(V&, DailyChallengeManagerComponent&) {}

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static DailyFeatureResetComponent* DailyReset();

  vantrel::runtime::Event<> m_timerExpired;
  bool m_didDisplayPopup = false;
  bool m_initialised = false;
  // The reset moment last seen: when the component's next one moves past it, a day passed.
  std::optional<std::chrono::sys_seconds> m_nextReset;
};

}  // namespace yolkrise

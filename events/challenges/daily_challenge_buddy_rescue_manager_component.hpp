#pragma once

#include <cstdint>
#include <string>

#include "core/facades/skin_rule_handle.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"

namespace yolkrise {

struct BuddyRescueDailyChallengeProgressionData;

/// The buddy-rescue daily challenge: keys collected in daily-challenge games add to a total
/// kept in the save file; when the total reaches the requirement the caged buddy (the skin of
/// the next secret daily-challenge rule) is lent for a day, the next one becomes the target
/// and the requirement grows by an increment that grows each time.
class DailyChallengeBuddyRescueManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                                  public vantrel::runtime::IGameComponent,
                                                  public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("DailyChallengeBuddyRescueManagerComponent")
 public:
  static constexpr std::int64_t kPreviewSeconds = 86400;
  static constexpr std::int32_t kFallbackInitialRequirement = 50;
  static constexpr const char* kRecordKey = "BuddyRescueProgressionData";

  /// Sets a record up that no version has set up yet: the first buddy on a first launch, or
  /// the progress rebuilt from the buddies already owned in an older save.
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::DailyChallengeBuddyRescueManager;
  }

  /// Counts the key in a daily-challenge game; the requirement met completes the rescue.
  void HandleKeyCollected(const BuddyRescueKeyCollectedMessage& message);
  /// Walks the rules in order: owned or lent ones count as rescued, the first other one is
  /// the target (empty when none is left). Stores and saves the rebuilt counts.
  std::string RebuildProgressFromUnlockedSkins();
  /// The configured first requirement (below 1 read as 50, logged) and growth (negative read as 0).
  static std::int32_t InitialKeyRequirement();
  static std::int32_t KeyRequirementIncreasePerUnlock();

  template <class V>
  friend void Fields(V& /*v*/, DailyChallengeBuddyRescueManagerComponent& /*c*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Keys not written yet are written as the game goes to the background, where it may be killed.
  void OnApplicationPause(bool paused) override;

 private:
  using KeyCollected = vantrel::observing::Observer<BuddyRescueKeyCollectedMessage>;
  static BuddyRescueDailyChallengeProgressionData* Record();
  static SkinUnlockRuleList DailyChallengeRules();
  void CompleteCurrentRescue(BuddyRescueDailyChallengeProgressionData& record);

  bool m_unsavedKeys = false;
};

}  // namespace yolkrise

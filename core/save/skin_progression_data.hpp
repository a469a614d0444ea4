#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yolkrise {

/// A daily skin preview and when it expires (Unix seconds).
struct SkinDailyUnlockablePreviewData {
  std::string Identifier;
  std::int64_t ExpireDate = 0;
  bool IsShownToggled = false;
};

template <class V>
void Fields(V& v, SkinDailyUnlockablePreviewData& r) {
  v("Identifier", r.Identifier);
  v("ExpireDate", r.ExpireDate);
  v("IsShownToggled", r.IsShownToggled);
}

/// Unlocking progress of one skin.
struct SkinProgressionStatusData {
  SkinProgressionStatusData() = default;
  explicit SkinProgressionStatusData(std::string identifier) : Identifier(std::move(identifier)) {}

  std::string Identifier;
  std::int32_t Progress = 0;
  bool IsUnlocked = false;
};

template <class V>
void Fields(V& v, SkinProgressionStatusData& r) {
  v("Identifier", r.Identifier);
  v("Progress", r.Progress);
  v("IsUnlocked", r.IsUnlocked);
}

/// Skins owned and worn, and skin unlocking progress.
struct SkinProgressionData {
  std::string CurrentPlayerSkin = "player.chicken";
  std::string RecentEquippedFullUnlockSkin = "player.chicken";
  std::vector<std::string> UnlockedPlayerSkins{"player.chicken"};
  std::string CurrentHouseSkin = "house.progressing";
  std::vector<std::string> UnlockedHouseSkins{"house.progressing"};
  bool PatchedForNewDailyBonus = false;
  bool DailyScoreMultiplierActive = true;
  std::int32_t CurrentDailyBonusScorRequirement = 5000;  // stored files use this spelling
  std::int32_t CurrentDailyBonusScoreIncrement = 5000;
  std::string CurrentDailyBonusSkin;
  std::vector<SkinDailyUnlockablePreviewData> UnlockableDailySkinPreviews;
  std::vector<SkinProgressionStatusData> ProgressionStatus;
  std::string SaveDataVersionString;

  static constexpr const char* DEFAULT_PLAYER_SKIN_ID = "player.chicken";
  static constexpr const char* DEFAULT_HOUSE_SKIN_ID = "house.simple";
  static constexpr const char* PROGRESSING_HOUSE_SKIN_ID = "house.progressing";
  /// The progress recorded for a rule owned through an unlock of the record.
  static constexpr std::int32_t kOwnedProgress = 2147483647;

  /// The first status entry of the rule, or none.
  SkinProgressionStatusData* FindStatus(std::string_view ruleId);
  /// Sets the rule's status entry, adding one at the end when it has none. Saves nothing.
  void SetSkinProgress(std::string_view ruleId, std::int32_t progress, bool unlocked);
  SkinDailyUnlockablePreviewData* FindDailyPreview(std::string_view ruleId);
  /// Moves the loan's end; a new entry starts unshown, an existing one keeps its flag.
  void SetDailySkinPreview(std::string_view ruleId, std::int64_t expireDate);
  /// Owned for good: the status at its maximum, listed once, the loan ended.
  void UnlockPlayerSkin(std::string_view ruleId);
  void UnlockHouseSkin(std::string_view ruleId);
  bool IsPlayerSkinUnlock(std::string_view ruleId) const;
  /// Lent, expired or not.
  bool IsSkinRuleIDInPreview(std::string_view ruleId) const;
  std::vector<SkinDailyUnlockablePreviewData> GetUnshownPreviews() const;
  void ToggleShownForRuleID(std::string_view ruleId);
  void ToggleShownForAllPreviews();
};

template <class V>
void Fields(V& v, SkinProgressionData& r) {
  v("CurrentPlayerSkin", r.CurrentPlayerSkin);
  v("RecentEquippedFullUnlockSkin", r.RecentEquippedFullUnlockSkin);
  v("UnlockedPlayerSkins", r.UnlockedPlayerSkins);
  v("CurrentHouseSkin", r.CurrentHouseSkin);
  v("UnlockedHouseSkins", r.UnlockedHouseSkins);
  v("PatchedForNewDailyBonus", r.PatchedForNewDailyBonus);
  v("DailyScoreMultiplierActive", r.DailyScoreMultiplierActive);
  v("CurrentDailyBonusScorRequirement", r.CurrentDailyBonusScorRequirement);
  v("CurrentDailyBonusScoreIncrement", r.CurrentDailyBonusScoreIncrement);
  v("CurrentDailyBonusSkin", r.CurrentDailyBonusSkin);
  v("UnlockableDailySkinPreviews", r.UnlockableDailySkinPreviews);
  v("ProgressionStatus", r.ProgressionStatus);
  v("SaveDataVersionString", r.SaveDataVersionString);
}

}  // namespace yolkrise

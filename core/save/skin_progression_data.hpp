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

  /// Sets the progress of the skin's status record, adding one at the end when the skin has
  /// none. Saves nothing.
  void SetSkinProgress(std::string_view skinId, std::int32_t progress, bool unlocked) {
    for (auto& status : ProgressionStatus) {
      if (status.Identifier == skinId) {
        status.IsUnlocked = unlocked;
        status.Progress = progress;
        return;
      }
    }
    SkinProgressionStatusData& added = ProgressionStatus.emplace_back(std::string(skinId));
    added.IsUnlocked = unlocked;
    added.Progress = progress;
  }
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

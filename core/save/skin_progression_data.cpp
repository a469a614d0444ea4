/*
 * Keeps a skin record's status, ownership and preview lists in step, finding entries by a linear
 * search on their identifier. An unlock first sets the status entry through SetSkinProgress, then
 * adds the rule to the owned list, and for a player skin also drops its preview. Only the record
 * in memory changes; writing it out is up to the caller.
 */
#include "core/save/skin_progression_data.hpp"

#include <algorithm>

namespace yolkrise {

namespace {

// Returns a pointer into the vector itself, const when the list is const. Adding or erasing
// entries can invalidate it, so use it before the list changes.
template <class List>
auto* FindIdentifier(List& list, std::string_view id) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Identifier == id; });
  return it == list.end() ? nullptr : &*it;
}

void AddOnce(std::vector<std::string>& list, std::string_view id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.emplace_back(id);
}

}  // namespace

SkinProgressionStatusData* SkinProgressionData::FindStatus(std::string_view ruleId) {
  return FindIdentifier(ProgressionStatus, ruleId);
}

void SkinProgressionData::SetSkinProgress(std::string_view ruleId, std::int32_t progress, bool unlocked) {
  SkinProgressionStatusData* status = FindStatus(ruleId);
  // Appending may move the existing entries, so pointers obtained earlier from FindStatus must not
  // be used after this.
  if (!status) status = &ProgressionStatus.emplace_back(std::string(ruleId));
  status->IsUnlocked = unlocked;
  status->Progress = progress;
}

SkinDailyUnlockablePreviewData* SkinProgressionData::FindDailyPreview(std::string_view ruleId) {
  return FindIdentifier(UnlockableDailySkinPreviews, ruleId);
}

void SkinProgressionData::SetDailySkinPreview(std::string_view ruleId, std::int64_t expireDate) {
  SkinDailyUnlockablePreviewData* preview = FindDailyPreview(ruleId);
  if (!preview) {
    preview = &UnlockableDailySkinPreviews.emplace_back();
    preview->Identifier = std::string(ruleId);
  }
  preview->ExpireDate = expireDate;
}

void SkinProgressionData::UnlockPlayerSkin(std::string_view ruleId) {
  // The status entry is what IsPlayerSkinUnlock reads; the owned list alone would not make the
  // skin count as unlocked.
  SetSkinProgress(ruleId, kOwnedProgress, true);
  AddOnce(UnlockedPlayerSkins, ruleId);
  // Removes every preview of the rule, whereas FindDailyPreview would reach only the first.
  std::erase_if(UnlockableDailySkinPreviews, [&](const auto& preview) { return preview.Identifier == ruleId; });
}

void SkinProgressionData::UnlockHouseSkin(std::string_view ruleId) {
  SetSkinProgress(ruleId, kOwnedProgress, true);
  AddOnce(UnlockedHouseSkins, ruleId);
}

// House unlocks write to the same status list, so this is true for an unlocked house rule as well.
bool SkinProgressionData::IsPlayerSkinUnlock(std::string_view ruleId) const {
  const auto* status = FindIdentifier(ProgressionStatus, ruleId);
  return status && status->IsUnlocked;
}

bool SkinProgressionData::IsSkinRuleIDInPreview(std::string_view ruleId) const {
  return FindIdentifier(UnlockableDailySkinPreviews, ruleId) != nullptr;
}

// The result holds copies; to mark a preview as shown, go through the toggle methods, which change
// the record.
std::vector<SkinDailyUnlockablePreviewData> SkinProgressionData::GetUnshownPreviews() const {
  std::vector<SkinDailyUnlockablePreviewData> unshown;
  for (const auto& preview : UnlockableDailySkinPreviews)
    if (!preview.IsShownToggled) unshown.push_back(preview);
  return unshown;
}

void SkinProgressionData::ToggleShownForRuleID(std::string_view ruleId) {
  if (auto* preview = FindDailyPreview(ruleId)) preview->IsShownToggled = true;
}

void SkinProgressionData::ToggleShownForAllPreviews() {
  for (auto& preview : UnlockableDailySkinPreviews) preview.IsShownToggled = true;
}

}  // namespace yolkrise

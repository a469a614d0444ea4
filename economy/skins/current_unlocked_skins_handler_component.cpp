/*
 * Holds two lists of skin keys in memory, loads them once at initialisation and saves the whole
 * list after each change. Reads and saves pass through the same filter, which edits the member
 * list in place. A read therefore changes memory only, and the stored copy follows at that list's
 * next save.
 */
#include "economy/skins/current_unlocked_skins_handler_component.hpp"

#include <algorithm>

#include "core/facades/skin_progression_service.hpp"
#include "core/settings/settings_store_utility.hpp"

namespace yolkrise {

namespace {

// Drops empty entries (the stored form starts with one) and the skin worn now.
std::vector<std::string>& Cleaned(std::vector<std::string>& list) {
  const std::optional<std::string> worn = SkinProgressionService::CurrentPlayerSkin();
  // When no worn skin is known, only the empty entries go.
  std::erase_if(list, [&](const std::string& key) { return key.empty() || (worn && key == *worn); });
  return list;
}

void RemoveFirst(std::vector<std::string>& list, const std::string& key) {
  // Only the first match is erased: removing A from A, B, A leaves B, A. An unknown key changes
  // nothing.
  if (const auto it = std::find(list.begin(), list.end(), key); it != list.end()) list.erase(it);
}

void Store(std::vector<std::string>& list, const char* key) {
  // Filtering happens before the save, so adding the skin worn now leaves no trace in the list or
  // in the store.
  vantrel::SettingsStoreUtility::SaveStringList(Cleaned(list), key);
}

}  // namespace

engine::Routine CurrentUnlockedSkinsHandlerComponent::InitialiseComponent() {
  CurrentUnlockedSkinsFacade::Register(this);
  m_currentUnlocked = vantrel::SettingsStoreUtility::LoadListFromString(CURRENT_UNLOCKED_SKIN_IDS_KEY);
  m_popupQueue = vantrel::SettingsStoreUtility::LoadListFromString(SKIN_IDS_FOR_POPUP_DISPLAY_KEY);
  co_return;
}

void CurrentUnlockedSkinsHandlerComponent::OnDestroy() {
  CurrentUnlockedSkinsFacade::Unregister(this);
}

const std::vector<std::string>& CurrentUnlockedSkinsHandlerComponent::CurrentUnlockedSkinIDs() {
  // The caller gets a reference to the member itself, so later additions and removals show through
  // it. Code that changes the list while looping over it needs a copy.
  return Cleaned(m_currentUnlocked);
}

const std::vector<std::string>& CurrentUnlockedSkinsHandlerComponent::SkinIDsForPopupDisplay() {
  return Cleaned(m_popupQueue);
}

void CurrentUnlockedSkinsHandlerComponent::AddSkinToCurrentUnlockedSkins(const std::string& skinKey) {
  m_currentUnlocked.push_back(skinKey);
  Store(m_currentUnlocked, CURRENT_UNLOCKED_SKIN_IDS_KEY);
}

void CurrentUnlockedSkinsHandlerComponent::AddSkinToSkinIDsForPopupDisplay(const std::string& skinKey) {
  m_popupQueue.push_back(skinKey);
  Store(m_popupQueue, SKIN_IDS_FOR_POPUP_DISPLAY_KEY);
}

void CurrentUnlockedSkinsHandlerComponent::RemoveSkinFromSkinIDsForPopupDisplay(const std::string& skinKey) {
  RemoveFirst(m_popupQueue, skinKey);
  Store(m_popupQueue, SKIN_IDS_FOR_POPUP_DISPLAY_KEY);
}

void CurrentUnlockedSkinsHandlerComponent::ClearCurrentUnlockedSkinsList() {
  m_currentUnlocked.clear();
  // Saving the emptied list keeps the old entries from coming back at the next start.
  Store(m_currentUnlocked, CURRENT_UNLOCKED_SKIN_IDS_KEY);
}

void CurrentUnlockedSkinsHandlerComponent::ClearSkinIDsForPopupDisplayList() {
  m_popupQueue.clear();
  Store(m_popupQueue, SKIN_IDS_FOR_POPUP_DISPLAY_KEY);
}

void CurrentUnlockedSkinsHandlerComponent::RemoveSkinsFromCurrentUnlockedSkins(const std::vector<std::string>& skinKeys) {
  // Each key takes out one occurrence, and the store is written once after all of them.
  for (const std::string& key : skinKeys) RemoveFirst(m_currentUnlocked, key);
  Store(m_currentUnlocked, CURRENT_UNLOCKED_SKIN_IDS_KEY);
}

}  // namespace yolkrise

#pragma once

#include <string>
#include <vector>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Keeps the skins marked new ("CurrentUnlockedSkinIDs") and the unlock popup queue
/// ("SkinIDsForPopupDisplay") in the settings store, each written at once, and the
/// in-memory hand-over to the store. Reading either list drops empty entries and the skin
/// worn now.
class CurrentUnlockedSkinsHandlerComponent : public vantrel::runtime::VantrelBehaviour,
                                             public vantrel::runtime::IGameComponent,
                                             public ICurrentUnlockedSkins {
  ENGINE_COMPONENT("CurrentUnlockedSkinsHandlerComponent")
 public:
  static constexpr const char* CURRENT_UNLOCKED_SKIN_IDS_KEY = "CurrentUnlockedSkinIDs";
  static constexpr const char* SKIN_IDS_FOR_POPUP_DISPLAY_KEY = "SkinIDsForPopupDisplay";

  engine::Routine InitialiseComponent() override;

  const std::vector<std::string>& CurrentUnlockedSkinIDs() override;
  const std::vector<std::string>& SkinIDsForPopupDisplay() override;
  void AddSkinToCurrentUnlockedSkins(const std::string& skinKey) override;
  void AddSkinToSkinIDsForPopupDisplay(const std::string& skinKey) override;
  void RemoveSkinFromSkinIDsForPopupDisplay(const std::string& skinKey) override;
  void ClearCurrentUnlockedSkinsList() override;
  void ClearSkinIDsForPopupDisplayList() override;
  void RemoveSkinsFromCurrentUnlockedSkins(const std::vector<std::string>& skinKeys) override;
  const std::string& SelectedSkin() const override { return m_selectedSkin; }
  void SetSelectedSkin(const std::string& skinKey) override { m_selectedSkin = skinKey; }
  bool DidEquipSkinFromPopup() const override { return m_didEquipSkinFromPopup; }
  void SetDidEquipSkinFromPopup(bool value) override { m_didEquipSkinFromPopup = value; }

 protected:
  void OnDestroy() override;

 private:
  std::vector<std::string> m_currentUnlocked;
  std::vector<std::string> m_popupQueue;
  std::string m_selectedSkin;
  bool m_didEquipSkinFromPopup = false;
};

}  // namespace yolkrise

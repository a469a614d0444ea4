#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/popup_service.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/popup.hpp"

namespace yolkrise {

/// The UI shell's popup manager behind `PopupService`. It makes popups from the popup
/// package by name, keeps a registry of those shown by name and the names on screen in the
/// order shown, connects each shown popup to the back button, and fades the current screen
/// back in when the last of them has gone. The registry holds handles: a popup destroyed
/// with its scene reads as gone and its entry is dropped when next met.
///
/// A popup's link asset is "Data/UIPopup/UIPopupLink_" followed by its name; only plain
/// names (letters, digits, underscores) are looked up. A name without a link or template
/// shows nothing and is warned about once.
class PopupManagerComponent : public vantrel::runtime::VantrelBehaviour, public IPopupManager {
  ENGINE_COMPONENT("PopupManagerComponent")
 public:
  static constexpr std::string_view kLinkPathPrefix = "Data/UIPopup/UIPopupLink_";

  void Init() override;
  void Deinit() override { ClearRegistry(); }
  engine::GameObject* ShowNamedPopup(const std::string& name, bool instant) override;
  void HidePopupWithName(const std::string& name, bool instant) override;
  void ClearPopupDictionary() override;
  engine::ui::Popup* GetPopup(const std::string& name) override;
  void ShowCreatedPopup(engine::ui::Popup* popup, bool instant) override;
  bool IsShownByName(const std::string& name) const override;

  /// Hides the named popup without the fade-in of the screen behind.
  void HidePopup(const std::string& name, bool instant);
  /// Empties the registry, the shown names and the package's database.
  void ClearRegistry();
  /// Loads the popup's link into the package's database when it is not there yet.
  void EnsurePopupLink(const std::string& name);

  const std::vector<std::string>& ShownNames() const { return m_shownNames; }
  std::size_t RegisteredCount() const { return m_registry.size(); }
  bool IsRegistered(const std::string& name) const { return m_registry.count(name) != 0; }
  /// Whether a name may name a popup link.
  static bool IsPlainName(std::string_view name);

 protected:
  void Awake() override { PopupService::Register(this); }
  void OnDestroy() override;

 private:
  void WarnOnce(const std::string& name, const std::string& problem);

  bool m_initialised = false;
  std::map<std::string, engine::Ref<engine::ui::Popup>, std::less<>> m_registry;
  std::vector<std::string> m_shownNames;
  std::set<std::string, std::less<>> m_warnedNames;
};

}  // namespace yolkrise

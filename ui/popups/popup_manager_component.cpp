/*
 * Makes popups by name from link assets, shows and hides them, and remembers which are shown. A
 * first show goes from ShowNamedPopup through GetPopup and EnsurePopupLink to the popup database,
 * and the result is kept in m_registry for later calls. m_shownNames lists the names currently
 * shown; once it is empty, hiding by name brings the screen behind back.
 */
#include "ui/popups/popup_manager_component.hpp"

#include <algorithm>
#include <cctype>

#include "core/device/device_button_component.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/popup_database.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

using engine::ui::Popup;
using engine::ui::PopupDatabase;
using vantrel::device::DeviceButtonComponent;

bool PopupManagerComponent::IsPlainName(std::string_view name) {
  // The name becomes part of an asset path, so separators and dots are refused: "Name_1" passes,
  // "a/b" does not. Taking unsigned char matters because std::isalnum is undefined for negative
  // values.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void PopupManagerComponent::OnDestroy() {
  PopupService::Register(nullptr);
}

void PopupManagerComponent::Init() {
  // A repeated call must not clear the registry while popups are in use.
  if (m_initialised) return;
  m_initialised = true;
  ClearRegistry();
}

void PopupManagerComponent::ClearRegistry() {
  m_registry.clear();
  m_shownNames.clear();
  PopupDatabase::Clear();
}

void PopupManagerComponent::WarnOnce(const std::string& name, const std::string& problem) {
  // One warning per name, whatever the problem: insert reports false for a name already in the
  // set.
  if (!m_warnedNames.insert(name).second) return;
  engine::Log::Warning("Popup \"" + name + "\": " + problem + "; it is not shown.");
}

void PopupManagerComponent::EnsurePopupLink(const std::string& name) {
  // A link already in the database is used as it is, without the name or asset checks.
  if (PopupDatabase::Contains(name)) return;
  if (!IsPlainName(name)) {
    WarnOnce(name, "not a plain popup name");
    return;
  }
  const std::string path = std::string(kLinkPathPrefix) + name;
  if (!engine::Resources::Exists(path)) {
    WarnOnce(name, "no link asset at " + path);
    return;
  }
  auto link = engine::Resources::Load<engine::ui::PopupLink>(path);
  if (!link || link->Template.empty()) {
    WarnOnce(name, "its link asset names no template");
    return;
  }
  PopupDatabase::Add(name, std::move(link));
}

Popup* PopupManagerComponent::GetPopup(const std::string& name) {
  EnsurePopupLink(name);
  if (!PopupDatabase::Contains(name)) return nullptr;
  Popup* popup = PopupDatabase::Create(name);
  if (!popup) WarnOnce(name, "its template could not be made");
  return popup;
}

void PopupManagerComponent::ShowCreatedPopup(Popup* popup, bool instant) {
  if (popup) popup->Show(instant);
}

bool PopupManagerComponent::IsShownByName(const std::string& name) const {
  return std::find(m_shownNames.begin(), m_shownNames.end(), name) != m_shownNames.end();
}

engine::GameObject* PopupManagerComponent::ShowNamedPopup(const std::string& name, bool instant) {
  auto entry = m_registry.find(name);
  if (entry == m_registry.end()) {
    Popup* made = GetPopup(name);
    if (!made) return nullptr;
    entry = m_registry.emplace(name, made).first;
  }
  Popup* popup = entry->second.Get();
  // The popup object is gone but its entry remained. The entry is dropped and this call shows
  // nothing; the next call for the name makes a new popup.
  if (!popup) {
    m_registry.erase(entry);
    return nullptr;
  }
  // Null also means already showing, so callers cannot take it for a failure alone. It also keeps
  // the name from being listed twice.
  if (popup->IsShowing()) return nullptr;
  popup->Show(instant);
  engine::GameObject& object = popup->GetGameObject();
  if (auto* button = object.GetComponent<DeviceButtonComponent>()) button->EnableDeviceButtonListener();
  m_shownNames.push_back(name);
  return &object;
}

void PopupManagerComponent::HidePopup(const std::string& name, bool instant) {
  auto entry = m_registry.find(name);
  if (entry == m_registry.end()) return;
  Popup* popup = entry->second.Get();
  if (!popup) {
    m_registry.erase(entry);
    return;
  }
  // A popup destroyed after hiding loses its entry, so the next show makes a new one; others stay
  // and are shown again. Only the local pointer is used from here on, as entry may no longer be
  // valid.
  if (popup->DestroyAfterHide()) m_registry.erase(entry);
  if (auto* button = popup->GetGameObject().GetComponent<DeviceButtonComponent>()) button->DisableDeviceButtonListener();
  // Taken out before the popup hides: hiding reports visibility 0, which comes back here by name.
  if (auto shown = std::find(m_shownNames.begin(), m_shownNames.end(), name); shown != m_shownNames.end())
    m_shownNames.erase(shown);
  popup->Hide(instant);
}

void PopupManagerComponent::HidePopupWithName(const std::string& name, bool instant) {
  HidePopup(name, instant);
  // With two popups shown, hiding the first leaves one name and the screen stays faded; hiding the
  // second empties the list and fades it in.
  if (m_shownNames.empty()) GameFlowManager::FadeInCurrentUIGraphicElements();
}

void PopupManagerComponent::ClearPopupDictionary() {
  // The names are copied first because HidePopup may erase from m_registry, which would invalidate
  // a loop running over it.
  std::vector<std::string> names;
  names.reserve(m_registry.size());
  for (const auto& [name, popup] : m_registry) names.push_back(name);
  for (const std::string& name : names) HidePopup(name, true);
  // Drops what the loop left, such as popups that are kept after hiding, along with the database's
  // links.
  ClearRegistry();
}

}  // namespace yolkrise

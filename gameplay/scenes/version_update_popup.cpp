/*
 * Decides whether the update popup is due and remembers what it decided. The configured version is
 * first compared with the running one, then the popup switch is checked, and only after that does
 * ShowIfNeeded() touch the two stored values. Asking is therefore not a pure query: the first
 * question about a configured version stores it, and later questions about that same version
 * answer no.
 */
#include "gameplay/scenes/version_update_popup.hpp"

#include <charconv>
#include <cstdint>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/popup_service.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/text/split.hpp"

namespace yolkrise {

namespace {

// An empty version has no parts at all, so any version is higher than it.
std::vector<std::string_view> SplitOnDots(std::string_view text) {
  if (text.empty()) return {};
  return engine::Split(text, '.');
}

// Accepts a part only when all of it is digits, with an optional leading minus; "3b", an empty
// part and a number too large for 64 bits all give none.
std::optional<std::int64_t> ParseWholeNumber(std::string_view part) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return value;
}

const GameConfig* ConfiguredGame() {
  const auto* config = SharedAppConfig::LocalConfig();
  return config ? &config->GameConfig : nullptr;
}

}  // namespace

// The first differing pair decides, so parts after it are not parsed: "2.x" is higher than "1.0",
// while "1.x" against "1.0" is not. Parts beyond the shorter version are only counted.
bool VersionUpdatePopup::IsVersionHigher(std::string_view first, std::string_view second) {
  const auto a = SplitOnDots(first);
  const auto b = SplitOnDots(second);
  if (a.empty()) return false;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto x = ParseWholeNumber(a[i]);
    const auto y = ParseWholeNumber(b[i]);
    if (!x || !y) return false;
    if (*x != *y) return *x > *y;
  }
  return a.size() > b.size();
}

bool VersionUpdatePopup::ShowIfNeeded() {
  if (!ShouldShowVersionUpdatePopup()) return false;
  if (!PopupService::ShowPopupWithName(std::string(kPopupName))) return false;
  SetDidDisplayForCurrentLatestVersion(true);
  return true;
}

bool VersionUpdatePopup::ShouldShowVersionUpdatePopup() {
  if (!IsNewerVersionAvailable()) return false;
  const GameConfig* game = ConfiguredGame();
  if (!game || !game->ForceUpdatePopupEnable) return false;
  // The order matters: for a changed version the first call clears the shown flag that the second
  // one reads.
  return !HasRememberedLatestVersion() && !DidDisplayForCurrentLatestVersion();
}

bool VersionUpdatePopup::IsNewerVersionAvailable() {
  const GameConfig* game = ConfiguredGame();
  if (!game || game->LatestVersionString.empty()) return false;
  return IsVersionHigher(game->LatestVersionString, vantrel::AppInfo::Version());
}

bool VersionUpdatePopup::HasRememberedLatestVersion() {
  const std::string latest = ConfiguredGame() ? ConfiguredGame()->LatestVersionString : std::string();
  const std::string previous = PreviousLatestVersionString();
  // Nothing is remembered yet: the version is stored, but the shown flag keeps its value.
  if (previous.empty()) {
    SetPreviousLatestVersionString(latest);
    return false;
  }
  if (previous != latest) {
    SetPreviousLatestVersionString(latest);
    SetDidDisplayForCurrentLatestVersion(false);
    return false;
  }
  return true;
}

bool VersionUpdatePopup::DidDisplayForCurrentLatestVersion() {
  if (!m_didDisplay) m_didDisplay = vantrel::SettingsStoreUtility::GetBool(kDidDisplayKey, false);
  return *m_didDisplay;
}

// The cached value is replaced together with the stored one, so that a later read does not answer
// the old value.
void VersionUpdatePopup::SetDidDisplayForCurrentLatestVersion(bool value) {
  m_didDisplay = value;
  vantrel::SettingsStoreUtility::SetBool(kDidDisplayKey, value);
}

std::string VersionUpdatePopup::PreviousLatestVersionString() {
  if (!m_previousLatestVersion)
    m_previousLatestVersion = vantrel::runtime::PrefsWrapper::GetString(kPreviousLatestVersionKey);
  return *m_previousLatestVersion;
}

void VersionUpdatePopup::SetPreviousLatestVersionString(const std::string& value) {
  m_previousLatestVersion = value;
  vantrel::runtime::PrefsWrapper::SetString(kPreviousLatestVersionKey, value);
  vantrel::runtime::PrefsWrapper::Save();
}

}  // namespace yolkrise

/*
 * Puts the handlers behind the sections of one shared debug window. A controller that needs
 * starting values reads them from the game's services in Start; its DrawPanel edits its fields
 * through immediate-mode widgets, and a pressed button calls a handler that passes those fields on
 * to a service. The open flag is a single static, so closing the window stops every section at
 * once. Typed numbers are parsed only on a button press, and text that does not parse ends the
 * handler without effect. The flight section also waits for an answer, which arrives through
 * delegates bound while it is enabled.
 */
#include "debug/tools/settings/developer_settings_controllers.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/toast.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/utility/device_hardware_info.hpp"
#include "core/utility/device_year_class.hpp"
#include "debug/tools/field_parsing.hpp"
#include "economy/timed/local_notification_service.hpp"
#include "engine/devgui/dev_gui.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/platform/quality_levels.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/resources.hpp"
#include "engine/statics/static_slot.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"
#include "services/monetisation/purchases/iap_plugin.hpp"
#include "services/online/flights/flights_client.hpp"
#include "ui/localisation/localisation_manager_component.hpp"

namespace yolkrise::devtools {

namespace gui = engine::devgui;

namespace {

// Starts closed, so the controllers draw nothing until SetOpen(true) or Toggle is called.
engine::StaticSlot<bool> s_settingsOpen{false};

constexpr float kSettingsWidth = 420.0f;
constexpr float kSettingsFieldWidth = 160.0f;

using DataHandler = vantrel::runtime::Delegate<void(const engine::serialization::Json&)>;
using FailureHandler = vantrel::runtime::Delegate<void(const std::string&)>;

}  // namespace

// ---- the window

bool DeveloperSettingsWindow::IsOpen() { return s_settingsOpen; }
void DeveloperSettingsWindow::SetOpen(bool open) { s_settingsOpen = open; }

bool DeveloperSettingsWindow::BeginSection(const std::string& title) {
  if (!IsOpen()) return false;
  // Every controller adds to the one window: ImGui joins the calls of one title.
  const float x = static_cast<float>(engine::Screen::Width()) * 0.5f - kSettingsWidth * 0.5f;
  // On a 1920 by 1080 screen x is 960 - 210 = 750 and the height is 1020; with the top edge at 40
  // that leaves 20 pixels free below the window.
  const float height = static_cast<float>(engine::Screen::Height()) - 60.0f;  // scrolls beyond the screen
  // The && skips the section header when BeginWindow returns false. Either false makes the caller
  // skip its widgets, but not EndSection.
  return gui::BeginWindow("Developer settings", {x, 40.0f, kSettingsWidth, height}, gui::WindowStyle::Panel) &&
         gui::Section(title);
}

// ImGui wants an End for every Begin, even one that returned false, so this tests the open flag
// and not the result of BeginSection. The flag must therefore keep its value between the two
// calls.
void DeveloperSettingsWindow::EndSection() {
  if (IsOpen()) gui::EndWindow();
}

// ---- flights

void FlightCheatController::Start() {
  // Without a local config the field keeps its text.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
    FlightNumberInputField = std::to_string(config->FlightVersion);
  OverrideFutureFlightsToggle = vantrel::SettingsStoreUtility::GetBool(kOverrideFlagKey, false);
}

// Both delegates hold a pointer to this controller, so whatever is added here has to be removed in
// OnDisable with the same method and object, or the client would go on calling a disabled
// controller.
void FlightCheatController::OnEnable() {
  DeveloperSettingsController::OnEnable();
  vantrel::flights::FlightsChannel& flights = vantrel::flights::FlightsClient::Get();
  flights.DataReceived().Add(DataHandler::Bind<&FlightCheatController::OnFlightDataFetched>(this));
  flights.RequestFailed().Add(FailureHandler::Bind<&FlightCheatController::OnFlightFetchFailed>(this));
}

void FlightCheatController::OnDisable() {
  DeveloperSettingsController::OnDisable();
  vantrel::flights::FlightsChannel& flights = vantrel::flights::FlightsClient::Get();
  flights.DataReceived().Remove(DataHandler::Bind<&FlightCheatController::OnFlightDataFetched>(this));
  flights.RequestFailed().Remove(FailureHandler::Bind<&FlightCheatController::OnFlightFetchFailed>(this));
}

void FlightCheatController::OnFetchButtonPressed() {
  // One request at a time: both answer handlers report RequestedFlight, so a second press during
  // the wait would put the wrong number on the first answer.
  if (IsFetching) return;
  const auto flight = ParseWholeNumber(FlightNumberInputField);
  if (!flight) return;
  // The flag and the number are set before the request goes out, so an answer raised from within
  // the call would already find them.
  IsFetching = true;
  RequestedFlight = *flight;
  // The flights feature's own override asks only in a debug-flag build; the tools exist
  // only where the build option put them, so they ask the flights client straight.
  vantrel::flights::FlightsClient::Get().RequestServerData(vantrel::AppInfo::AppName(), vantrel::AppInfo::Version(),
                                                           vantrel::AppInfo::Udid(), std::to_string(*flight));
}

// Only switching off is stored at once. Switching on takes effect with the next successful fetch,
// when there is a flight number to keep; the stored number stays when the flag is cleared.
void FlightCheatController::OnToggleChangedValue() {
  if (!OverrideFutureFlightsToggle) vantrel::SettingsStoreUtility::SetBool(kOverrideFlagKey, false);
}

void FlightCheatController::OnFlightDataFetched(const engine::serialization::Json&) {
  // The client is shared, so an answer can arrive while this controller waits for none; it is
  // ignored then.
  if (!IsFetching) return;
  IsFetching = false;
  if (OverrideFutureFlightsToggle) {
    // The number is written before the flag, so a flag set here has its flight beside it.
    vantrel::SettingsStoreUtility::SetInt(kOverrideFlightKey, RequestedFlight);
    vantrel::SettingsStoreUtility::SetBool(kOverrideFlagKey, true);
  }
  Toast(fmt::format("Flight {0} fetched. Reloading scene...", RequestedFlight));
}

// Clearing IsFetching lets the button start a new request. The stored override is left as it was,
// so a failed fetch does not change what later starts use.
void FlightCheatController::OnFlightFetchFailed(const std::string& error) {
  if (!IsFetching) return;
  IsFetching = false;
  Toast(fmt::format("Failed to fetch flight {0} with error: {1}", RequestedFlight, error));
}

void FlightCheatController::Toast(std::string text) {
  vantrel::runtime::Toast::ShowToast(text, false);
  // The move comes last because it empties the text that ShowToast still needs.
  m_lastToast = std::move(text);
}

void FlightCheatController::DrawPanel() {
  if (DeveloperSettingsWindow::BeginSection("Flights")) {
    gui::InputText("##flight", FlightNumberInputField, kSettingsFieldWidth);
    gui::SameLine();
    // The button still takes presses while it reads FETCHING...; the handler's own check drops
    // them.
    if (gui::Button(IsFetching ? "FETCHING..." : "FETCH")) OnFetchButtonPressed();
    if (gui::Checkbox("Keep for future starts", OverrideFutureFlightsToggle)) OnToggleChangedValue();
    if (!m_lastToast.empty()) gui::Text(m_lastToast);
  }
  DeveloperSettingsWindow::EndSection();
}

// ---- language

LocalisationManagerComponent* LocalizationCheatController::Manager() {
  // Only a found manager is kept. While there is no world or no manager in it the search runs
  // again on each call, so callers have to check for null.
  if (!m_manager)
    if (engine::World* world = engine::World::TryCurrent())
      m_manager = world->FindObjectOfType<LocalisationManagerComponent>(true);
  return m_manager;
}

void LocalizationCheatController::Start() {
  LocalisationManagerComponent* manager = Manager();
  if (!manager) return;
  AutoDetectToggle = manager->AutoDetectLanguage();
  const std::string current = manager->CurrentLanguage();
  // The two lists run in parallel, one index for both, so they are cleared and filled together.
  m_entries.clear();
  m_codes.clear();
  for (const LanguageEntry& language : manager->AllLanguages()) {
    // The size before the push is the index this language is about to get: if the third one is
    // current, two entries exist and the selection becomes 2. With no match the selection stays as
    // it was, -1 at first.
    if (language.LanguageCode == current) SelectedLanguage = static_cast<int>(m_entries.size());
    m_entries.push_back(language.DisplayName + " - " + language.LanguageCode);
    m_codes.push_back(language.LanguageCode);
  }
}

void LocalizationCheatController::OnAutoDetectToggleChanged() {
  if (LocalisationManagerComponent* manager = Manager()) manager->SetAutoDetectLanguage(AutoDetectToggle);
}

void LocalizationCheatController::HandleApplyButton() {
  LocalisationManagerComponent* manager = Manager();
  // Covers both the -1 of no selection and the empty lists left when Start found no manager; in
  // either case the game does not quit.
  if (!manager || SelectedLanguage < 0 || SelectedLanguage >= static_cast<int>(m_codes.size())) return;
  manager->SetCurrentLanguage(m_codes[static_cast<std::size_t>(SelectedLanguage)]);
  // The quit is requested after the language is set, since the choice is meant for the next start.
  engine::ApplicationQuit::Request();
}

void LocalizationCheatController::DrawPanel() {
  if (DeveloperSettingsWindow::BeginSection("Language")) {
    gui::Combo("##language", SelectedLanguage, m_entries);
    if (gui::Checkbox("Detect the device's language", AutoDetectToggle)) OnAutoDetectToggleChanged();
    if (gui::Button("APPLY AND QUIT")) HandleApplyButton();
  }
  DeveloperSettingsWindow::EndSection();
}

// ---- graphics quality

void SetQualityCheatOnClick::Start() {
  // A level with any other name shows as off, even when it is not SdQualityName either.
  Toggle = engine::QualityLevels::CurrentName() == HdQualityName;
}

void SetQualityCheatOnClick::SetHD(bool on) {
  const std::vector<std::string>& names = engine::QualityLevels::Names();
  const auto found = std::find(names.begin(), names.end(), on ? HdQualityName : SdQualityName);
  // The position in the name list serves as the level index: with the names Very Low, Low, Medium,
  // on gives 2 and off gives 0.
  if (found != names.end()) SetQualityLevel(static_cast<int>(found - names.begin()));
}

void SetQualityCheatOnClick::SetQualityLevel(int index) { engine::QualityLevels::Set(index, true); }

void SetQualityCheatOnClick::DrawPanel() {
  if (DeveloperSettingsWindow::BeginSection("Graphics quality")) {
    if (gui::Checkbox(fmt::format("{0} (off: {1})", HdQualityName, SdQualityName), Toggle)) OnToggleChanged();
    // Read back from the platform and not from the toggle, so when a name is missing from the list
    // the text shows that the level did not change.
    gui::Text(fmt::format("Quality level: {0}", engine::QualityLevels::CurrentName()));
  }
  DeveloperSettingsWindow::EndSection();
}

// ---- level theme

void CheatChangeTheme::ChangeTheme() {
  const auto theme = LevelThemesDatabaseUtility::Find(ThemeKey);
  // An unknown key leaves the current theme in place and unloads nothing.
  if (!theme) return;
  LevelThemeService::UpdateTheme(theme);
  // Comes after the switch, because until then the old theme's assets still count as used.
  engine::Resources::UnloadUnusedAssets();
}

void CheatChangeTheme::DrawPanel() {
  if (DeveloperSettingsWindow::BeginSection("Level theme")) {
    gui::InputText("##theme", ThemeKey, kSettingsFieldWidth);
    gui::SameLine();
    if (gui::Button("CHANGE THEME")) ChangeTheme();
  }
  DeveloperSettingsWindow::EndSection();
}

// ---- skins

void SkinUnlockingCheatController::Start() { ListRules(); }

void SkinUnlockingCheatController::ListRules() {
  m_ruleIds.clear();
  // A null rule gets an empty string instead of being skipped, so an index in the combo is the
  // same index in the rule list.
  if (const SkinUnlockRuleList* rules = SkinUnlockRuleService::Rules())
    for (const SkinUnlockRuleHandle& rule : *rules) m_ruleIds.push_back(rule ? rule->RuleID() : std::string());
  // Listing again drops the developer's pick and goes back to the first rule, or to -1 when there
  // are none.
  SelectedSkin = m_ruleIds.empty() ? -1 : 0;
}

namespace {
void UnlockWhenIncomplete(const SkinUnlockRuleHandle& rule) {
  // A rule at 3 of 5 is unlocked, one at 5 of 5 is passed over, and a null handle is ignored.
  if (rule && rule->Progress() < rule->RequiredProgress) SkinProgressionService::AddUnlockedPlayerSkin(rule->RuleID());
}
}  // namespace

void SkinUnlockingCheatController::OnUnlockSkinButtonTapped() {
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::Rules();
  // Checked against the service's list as it is now, not against m_ruleIds, because the list may
  // have changed since it was copied for the combo.
  if (!rules || SelectedSkin < 0 || SelectedSkin >= static_cast<int>(rules->size())) return;
  UnlockWhenIncomplete((*rules)[static_cast<std::size_t>(SelectedSkin)]);
}

void SkinUnlockingCheatController::OnUnlockSkinsAllTapped() {
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::Rules();
  if (!rules) return;
  // Unlocking may add rules (remote ones) to the list: walk a copy of it.
  const SkinUnlockRuleList all = *rules;
  for (const SkinUnlockRuleHandle& rule : all) UnlockWhenIncomplete(rule);
}

void SkinUnlockingCheatController::DrawPanel() {
  // Tools made before the skin database loaded (or before remote rules joined it) list again.
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::Rules();
  // A differing count is the sign that the list has changed. This runs before the combo is drawn,
  // so its entries and selection are renewed together; while there is no rule list the old entries
  // stay.
  if (rules && rules->size() != m_ruleIds.size()) ListRules();
  if (DeveloperSettingsWindow::BeginSection("Skins")) {
    gui::Combo("##skin", SelectedSkin, m_ruleIds);
    if (gui::Button("UNLOCK SKIN")) OnUnlockSkinButtonTapped();
    gui::SameLine();
    if (gui::Button("UNLOCK ALL")) OnUnlockSkinsAllTapped();
  }
  DeveloperSettingsWindow::EndSection();
}

// ---- local notifications

void LocalNotificationCheatController::OnSetLocalNotificationPushed() {
  // One blank field among the five is enough to schedule nothing.
  for (const std::string* field : {&TitleInputField, &MessageInputField, &IdInputField, &SecondsInputField, &IntentInputField})
    if (IsBlank(*field)) return;
  const auto id = ParseWholeNumber(IdInputField);
  const auto seconds = ParseWholeNumber(SecondsInputField);
  // Tests whether a number was parsed, not whether it is nonzero, so a parsed 0 goes through.
  if (!id || !seconds) return;
  LocalNotificationAction notification;
  notification.Id = *id;
  notification.Title = TitleInputField;
  notification.Message = MessageInputField;
  // Fixes a wall-clock time at the moment of the press: 90 in the field means a minute and a half
  // from now.
  notification.FireTime = std::chrono::system_clock::now() + std::chrono::seconds(*seconds);
  notification.Intent = IntentInputField;
  notification.Repeating = RepeatingToggle;
  LocalNotificationService::SetNotification(notification);
}

void LocalNotificationCheatController::OnCancelLocalNotificationPushed() {
  if (IsBlank(CancelIdInputField)) return;
  // Uses its own id field, so cancelling needs the id typed there again, and the fields for
  // scheduling keep their text.
  if (const auto id = ParseWholeNumber(CancelIdInputField)) LocalNotificationService::CancelNotification(*id);
}

void LocalNotificationCheatController::DrawPanel() {
  if (DeveloperSettingsWindow::BeginSection("Local notifications")) {
    gui::InputText("Title", TitleInputField, kSettingsFieldWidth);
    gui::InputText("Message", MessageInputField, kSettingsFieldWidth);
    gui::InputText("Id", IdInputField, kSettingsFieldWidth);
    gui::InputText("Seconds", SecondsInputField, kSettingsFieldWidth);
    gui::InputText("Intent", IntentInputField, kSettingsFieldWidth);
    gui::Checkbox("Repeating", RepeatingToggle);
    if (gui::Button("SCHEDULE")) OnSetLocalNotificationPushed();
    gui::InputText("##cancel", CancelIdInputField, kSettingsFieldWidth);
    gui::SameLine();
    if (gui::Button("CANCEL ID")) OnCancelLocalNotificationPushed();
  }
  DeveloperSettingsWindow::EndSection();
}

// ---- hardware and purchases

void ExperitmentalCheatController::Start() {
  // The facts are read once and kept as finished text, so DrawPanel only prints them on each
  // frame.
  m_yearClass = fmt::format("Device Year Class: {0}", vantrel::runtime::DeviceYearClass::Get());
  m_ram = fmt::format("RAM: {0} MB", vantrel::runtime::DeviceHardwareInfo::TotalMemoryInMB());
  m_cpu = fmt::format("CPU: {0} Cores @ {1} MHz", vantrel::runtime::DeviceHardwareInfo::CpuCoreCount(),
                      vantrel::runtime::DeviceHardwareInfo::CpuMaxFrequencyInMHz());
}

void ExperitmentalCheatController::OnResetIAPButtonPressed() {
  // Asked for on the first press, with no confirming step in between.
  vantrel::billing::IAPPlugin::ResetPurchases();
}

void ExperitmentalCheatController::DrawPanel() {
  if (DeveloperSettingsWindow::BeginSection("Device")) {
    gui::Text(m_yearClass);
    gui::Text(m_ram);
    gui::Text(m_cpu);
    if (gui::Button("RESET PURCHASES")) OnResetIAPButtonPressed();
  }
  DeveloperSettingsWindow::EndSection();
}

}  // namespace yolkrise::devtools

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debug/tools/dev_tool_panel.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace yolkrise {
class LocalisationManagerComponent;
}

namespace yolkrise::devtools {

/// The developer settings: small controllers, each drawing its part of the "Developer
/// settings" window while that window is open (the cheat panel's SETTINGS button). Their
/// handlers are the window's buttons; the tests call them directly.
class DeveloperSettingsWindow {
 public:
  static bool IsOpen();
  static void SetOpen(bool open);
  static void Toggle() { SetOpen(!IsOpen()); }
  /// Opens the window and the controller's section; false when the window is closed or the
  /// section folded. `EndSection` follows whatever it returned.
  static bool BeginSection(const std::string& title);
  static void EndSection();
};

/// Base of the controllers: each draws its section as its panel.
using DeveloperSettingsController = DevToolPanel;

/// Fetches a flight (remote experiment) now and, with the toggle on, keeps it for the
/// starts to come ("OverrideFutureFlightsKey", "OverrideFutureFlightsBool").
class FlightCheatController final : public DeveloperSettingsController {
  ENGINE_COMPONENT("FlightCheatController")
 public:
  static constexpr const char* kOverrideFlagKey = "OverrideFutureFlightsBool";
  static constexpr const char* kOverrideFlightKey = "OverrideFutureFlightsKey";

  std::string FlightNumberInputField;
  bool OverrideFutureFlightsToggle = false;
  bool IsFetching = false;
  std::int32_t RequestedFlight = 0;
  /// The last toast, shown under the controls too.
  const std::string& LastToast() const { return m_lastToast; }

  void OnFetchButtonPressed();
  void OnToggleChangedValue();
  void OnFlightDataFetched(const engine::serialization::Json& data);
  void OnFlightFetchFailed(const std::string& error);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void DrawPanel() override;

 private:
  void Toast(std::string text);
  std::string m_lastToast;
};

/// Switches the language and quits, so that the next start shows it.
class LocalizationCheatController final : public DeveloperSettingsController {
  ENGINE_COMPONENT("LocalizationCheatController")
 public:
  /// "<name> - <code>" for every language, in the manager's order.
  const std::vector<std::string>& LanguageEntries() const { return m_entries; }
  int SelectedLanguage = -1;
  bool AutoDetectToggle = false;

  void OnAutoDetectToggleChanged();
  void HandleApplyButton();

 protected:
  void Start() override;
  void DrawPanel() override;

 private:
  LocalisationManagerComponent* Manager();
  LocalisationManagerComponent* m_manager = nullptr;
  std::vector<std::string> m_codes;
  std::vector<std::string> m_entries;
};

/// Switches the graphics quality between two named levels of the platform's list.
class SetQualityCheatOnClick final : public DeveloperSettingsController {
  ENGINE_COMPONENT("SetQualityCheatOnClick")
 public:
  bool Toggle = false;
  std::string HdQualityName = "Medium";
  std::string SdQualityName = "Very Low";

  /// The toggle changed (while enabled): the high or the low level.
  void OnToggleChanged() { SetHD(Toggle); }
  /// The first level named `HdQualityName` (on) or `SdQualityName` (off); none, no change.
  void SetHD(bool on);
  void SetQualityLevel(int index);

 protected:
  void Start() override;
  void DrawPanel() override;
};

/// Switches the level theme by its key and lets go of the assets no longer used.
class CheatChangeTheme final : public DeveloperSettingsController {
  ENGINE_COMPONENT("CheatChangeTheme")
 public:
  std::string ThemeKey;
  void ChangeTheme();

 protected:
  void DrawPanel() override;
};

/// Unlocks one skin rule or all of them; a rule already complete is left as it is.
class SkinUnlockingCheatController final : public DeveloperSettingsController {
  ENGINE_COMPONENT("SkinUnlockingCheatController")
 public:
  const std::vector<std::string>& RuleIds() const { return m_ruleIds; }
  int SelectedSkin = -1;
  void OnUnlockSkinButtonTapped();
  void OnUnlockSkinsAllTapped();

 protected:
  void Start() override;
  void DrawPanel() override;

 private:
  void ListRules();
  std::vector<std::string> m_ruleIds;
};

/// Schedules and cancels local notifications by hand.
class LocalNotificationCheatController final : public DeveloperSettingsController {
  ENGINE_COMPONENT("LocalNotificationCheatController")
 public:
  std::string TitleInputField;
  std::string MessageInputField;
  std::string IdInputField;
  std::string SecondsInputField;
  std::string IntentInputField;
  std::string CancelIdInputField;
  bool RepeatingToggle = false;

  void OnSetLocalNotificationPushed();
  void OnCancelLocalNotificationPushed();

 protected:
  void DrawPanel() override;
};

/// The device's hardware facts, and the purchases' reset.
class ExperitmentalCheatController final : public DeveloperSettingsController {
  ENGINE_COMPONENT("ExperitmentalCheatController")
 public:
  const std::string& DeviceYearClassText() const { return m_yearClass; }
  const std::string& RamText() const { return m_ram; }
  const std::string& CpuText() const { return m_cpu; }
  void OnResetIAPButtonPressed();

 protected:
  void Start() override;
  void DrawPanel() override;

 private:
  std::string m_yearClass;
  std::string m_ram;
  std::string m_cpu;
};

}  // namespace yolkrise::devtools

/*
 * Makes the developer tools known to the engine's component registry, each class with the handlers
 * that can be reached by name. A handler's name is plain text beside its member pointer, so the
 * two are tied together only by these entries. Renaming a method in C++ leaves the text as it was,
 * and changing the text breaks whatever looks the handler up by it.
 */
#include "debug/tools/register_dev_tool_components.hpp"

#include "debug/tools/ads/ad_debug.hpp"
#include "debug/tools/ads/debug_info.hpp"
#include "debug/tools/cheats/game_cheat_component.hpp"
#include "debug/tools/settings/developer_settings_controllers.hpp"
#include "debug/tools/visualizer/level_visualizer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"

namespace yolkrise::devtools {

// Has to run before anything asks this registry for one of these components. The registry is only
// borrowed for the call, and no tool is created here.
void RegisterDevToolComponents(engine::ComponentRegistry& registry) {
  using Cheat = GameCheatComponent;
  // Lists every button handler of the cheat panel. The panel's own drawing calls the same methods
  // directly, so a new cheat needs a button in DrawCheatList to be seen there and an entry here to
  // be reached by name.
  registry.Register<Cheat>()
      .Method("OnDebugButtonPress", &Cheat::OnDebugButtonPress)
      .Method("OnHideDebugPressed", &Cheat::OnHideDebugPressed)
      .Method("OnAdd500CoinsPressed", &Cheat::OnAdd500CoinsPressed)
      .Method("OnAdd1000CoinsPressed", &Cheat::OnAdd1000CoinsPressed)
      .Method("OnAddCoinsAmountPressed", &Cheat::OnAddCoinsAmountPressed)
      .Method("OnAdd10KScoreButtonPressed", &Cheat::OnAdd10KScoreButtonPressed)
      .Method("OnAdd100KScoreButtonPressed", &Cheat::OnAdd100KScoreButtonPressed)
      .Method("OnAddScoreAmountButtonPressed", &Cheat::OnAddScoreAmountButtonPressed)
      .Method("OnSetBirdLooseWeightPressed", &Cheat::OnSetBirdLooseWeightPressed)
      .Method("OnSetBirdStackedWeightPressed", &Cheat::OnSetBirdStackedWeightPressed)
      .Method("OnSetStackLooseDelayPressed", &Cheat::OnSetStackLooseDelayPressed)
      .Method("OnGoToPreviousLevelPressed", &Cheat::OnGoToPreviousLevelPressed)
      .Method("OnGoToNextLevelPressed", &Cheat::OnGoToNextLevelPressed)
      .Method("OnGoToLastLevelPressed", &Cheat::OnGoToLastLevelPressed)
      .Method("OnGoToFirstLevelPressed", &Cheat::OnGoToFirstLevelPressed)
      .Method("OnJumpToLevelPressed", &Cheat::OnJumpToLevelPressed)
      .Method("OnJumptToLevelByIDPressed", &Cheat::OnJumptToLevelByIDPressed);
  // Only the toggle gets a name. The overlay's three advert buttons are drawn by the overlay
  // itself, which calls their handlers without the registry.
  registry.Register<AdDebug>().Method("ToggleDebug", &AdDebug::ToggleDebug);
  // Has no handlers to name: it works from Update and DrawPanel alone, and its three text
  // components are named in its Fields function.
  registry.Register<DebugInfo>();
  // From here on the handlers belong to the separate cheat controllers. Each chain of Method calls
  // applies to the component registered at its start, so an entry must stay within its own class's
  // statement.
  registry.Register<FlightCheatController>()
      .Method("OnFetchButtonPressed", &FlightCheatController::OnFetchButtonPressed)
      .Method("OnToggleChangedValue", &FlightCheatController::OnToggleChangedValue);
  registry.Register<LocalizationCheatController>().Method("HandleApplyButton", &LocalizationCheatController::HandleApplyButton);
  registry.Register<CheatChangeTheme>().Method("ChangeTheme", &CheatChangeTheme::ChangeTheme);
  registry.Register<SkinUnlockingCheatController>()
      .Method("OnUnlockSkinButtonTapped", &SkinUnlockingCheatController::OnUnlockSkinButtonTapped)
      .Method("OnUnlockSkinsAllTapped", &SkinUnlockingCheatController::OnUnlockSkinsAllTapped);
  registry.Register<LocalNotificationCheatController>()
      .Method("OnSetLocalNotificationPushed", &LocalNotificationCheatController::OnSetLocalNotificationPushed)
      .Method("OnCancelLocalNotificationPushed", &LocalNotificationCheatController::OnCancelLocalNotificationPushed);
  registry.Register<LevelVisualizerManager>()
      .Method("OnGenerateLevelButtonTapped", &LevelVisualizerManager::OnGenerateLevelButtonTapped)
      .Method("OnClearLevelButtonTapped", &LevelVisualizerManager::OnClearLevelButtonTapped);
  registry.Register<CameraMouseController>().Method("OnResetCameraButtonTapped",
                                                    &CameraMouseController::OnResetCameraButtonTapped);
  registry.Register<SetQualityCheatOnClick>()
      .Method("OnToggleChanged", &SetQualityCheatOnClick::OnToggleChanged);
  registry.Register<ExperitmentalCheatController>().Method("OnResetIAPButtonPressed",
                                                           &ExperitmentalCheatController::OnResetIAPButtonPressed);
}

}  // namespace yolkrise::devtools

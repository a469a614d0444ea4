/*
 * Turns a popup's name into the one analytics call that reports its show, through a fixed table
 * searched from the top.
 */
#include "core/facades/popup_service.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace yolkrise {

// The match is exact and case-sensitive; a name without a row, the empty one included, returns
// with nothing reported. "RateMe" passes six rows, matches the seventh and calls
// `HandleRatePopupShow`.
void PopupService::LogPopupShown(const std::string& name) {
  // Keep the array size equal to the number of rows: a surplus slot would hold an empty name and a
  // null handler, which an empty popup name would match and call.
  static constexpr std::array<std::pair<std::string_view, void (*)()>, 12> kReported{{
      {"SecretSkin", &LogManager::HandleSecretSkinPopupShow},
      {"AboutUs", &LogManager::HandleAboutPopupShow},
      {"NameChange", &LogManager::HandleNameChangePopupShow},
      {"NotEnoughCoins", &LogManager::HandleNotEnoughCoinsPopupShow},
      {"PreRegistrationReward", &LogManager::HandlePreRegistrationRewardPopupShow},
      {"LoadIn", &LogManager::HandleLoadInPopupShow},
      {"RateMe", &LogManager::HandleRatePopupShow},
      {"DailyLoginBonus", &LogManager::HandleDailyLoginBonusPopupShow},
      {"LiveEventReminder", &LogManager::HandleLiveEventReminderPopupShow},
      {"LiveEventFreeGame", &LogManager::HandleLiveEventFreeEventPopupShow},
      {"SlotMachine", &LogManager::HandleSlotMachinePopupShow},
      {"LimitedRVSkin", &LogManager::HandleLimitedRVSkinPopupShow},
  }};
  for (const auto& [popup, handler] : kReported)
    if (popup == name) {
      handler();
      // The first match ends the search, so a second row with the same name would never run.
      return;
    }
}

}  // namespace yolkrise

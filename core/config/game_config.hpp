/*
 * Holds the game's tuning values as plain data and lists them by name for a visitor. Each number
 * and flag has an initialiser and the texts start empty unless given one, so a fresh object is
 * fully defined before anything is read into it. Fields then offers each member with its key, and
 * a visitor may overwrite it. The struct checks no value itself; ClampConfigAmounts limits the few
 * members named in the table of VisitConfigAmounts.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The tuning values of the game, the `GameConfig` record of the configuration. Values the
/// configuration does not name keep these defaults.
struct GameConfig {
  std::int32_t InterstitialMultitaskSecondsRequirement = 0;
  std::string ForceUpdatePopupMessage;
  bool ForceUpdatePopupEnable = false;
  std::int32_t RateMePopupDisplayInterval = 0;
  // A text, unlike the interval above it. With this record as the shape, DeliveredTexts::TypedLike
  // leaves a delivered "5" as text here but turns it into the number 5 for the interval.
  std::string RateMePopupDisplayInitial;
  std::string TermsOfServiceURL;
  std::string PrivacyPolicyURL;
  // ClampConfigAmounts keeps this within 0 to 1000, so a configured 5000 becomes 1000 and -1
  // becomes 0. The default of 0 already lies in the range.
  std::int32_t MaxLeaderboardEntries = 0;
  std::string ListOfEUGeos;
  std::string DefaultPrivacyConsent;
  std::string MoreGamesURL;
  std::string GamesCompletedMilestones;
  // As a float this takes both "3" and "2.5" when TypedLike reads delivered texts; for an int32
  // member "2.5" would stay a text, because a whole number must use up all its characters.
  float ShootyModeDuration = 0.0f;
  std::int32_t ShootyModeTriggerCount = 0;
  std::int32_t DailyLoginLevel = 0;
  bool StartFlipAnimationEnabled = false;
  std::int32_t LiveOpsLevel = 0;
  std::int32_t MiniGameEnemyKillCoinReward = 0;
  // Has a tighter limit than the coin rewards: ClampConfigAmounts allows 0 to 100 here, so 250
  // becomes 100, while MiniGameEnemyKillCoinReward and EnemyRewardedKillCoinAmount may go up to
  // 1000.
  std::int32_t MiniGameLevelPiecesCount = 0;
  std::int32_t SkipLevelInterval = 0;
  std::int32_t ShareMinBestScore = 0;
  std::string LocalyticsCountriesEnabledEventLogging;
  std::string LocalyticsCountriesEnabledAll;
  std::string LocalyticsCountriesDisabledEventLogging;
  std::string LocalyticsCountriesDisabledAll;
  std::int32_t LevelProgressionBarMinLevel = 0;
  std::int32_t EnemyRewardedKillCoinAmount = 0;
  std::int32_t BannerAdRefreshInterval = 0;
  float EggLayAssistWindow = 0.25f;
  float EggLayAssistReset = 1.0f;
  std::string LatestVersionString;
  std::int32_t EndGameBlackListedLevels = 0;
  // A single whole number in spite of the plural name, so it cannot carry a list the way a text
  // member could.
  std::int32_t InterstitialLevelCompleteRequirement = 10;
  // Counted in hours by its name, while the members around it that name a unit use seconds: 24
  // here is as long as 86400 there. Check the unit before copying a value from one to another.
  std::int32_t InterstitialMultitaskInitialHours = 24;
  std::int32_t InterstitialLevelLossSecondsRequirement = 300;
  std::int32_t RateMeUpdateInitial = 5;
  std::int32_t RateMeUpdateInterval = 20;
  std::int32_t RateMeMinBestScore = 1000;
  std::int32_t InterstitialSecondsRequirementOld = 30;
  std::int32_t InterstitialDeathsRequirementOld = 3;
  // Separate from InterstitialMultitaskSecondsRequirement, with its own key and a default of 30
  // instead of 0; setting one leaves the other as it is.
  std::int32_t InterstitialMultitaskSecondsRequirementOld = 30;
  // One of two texts with a default that is not empty, the other being TieredShootyModeMultiplier.
  // A configuration that does not name it therefore leaves "IN" in force, and only an explicit
  // empty text clears it.
  std::string CountriesForOldAdSystem = "IN";
  std::int32_t RateMeDisplayPopupInitialDefault = 10;
  std::int32_t LimitedRVSkinsPopupInterval = 10;
  std::int32_t LimitedRVSkinsPopupInitial = 5;
  std::int32_t PassiveNarrativeDialogueDisplayIntervalInSeconds = 0;
  std::string DisabledIAPCountryCodes;
  float CoinShakeDuration = 3.0f;
  float CoinShakeCooldown = 10.0f;
  std::int32_t DeathAdLevelTimeRequirement = 30;
  std::int32_t DeathAdPlayerDeathsRequirement = 3;
  std::int32_t MoPubMultitaskReloadMinInactiveTimeInSeconds = 120;
  std::string CommunityPageURL;
  bool CommunityPageOpenLogging = true;
  bool CommunityPageCloseLogging = true;
  bool CommunityWatchedVideoLogging = true;
  float ServerTestInterval = 2.0f;
  std::int32_t ServerTestTimeout = 5000;
  // Stored independently of the maximum below; nothing in this struct ties the two together, so
  // change them as a pair to keep the minimum the smaller one.
  float TieredShootyModeMinSpeed = 5.0f;
  float TieredShootyModeMaxSpeed = 10.0f;
  // Three numbers in one text, parted by '/'. It is stored unsplit and unchecked here, so its form
  // matters only to the code that reads it.
  std::string TieredShootyModeMultiplier = "2/3/4";
  std::int32_t BuddyRescueKeyProbabilityInPercent = 75;
  std::int32_t InteriorRoomsLevelCompleteRequirement = 10;
  // The spelling "Ammount" is shared by the member, its key in Fields and its row in the limit
  // table, which holds it to 0 to 100000. Correcting the key would stop configurations that use
  // the present one from setting the value.
  std::int32_t InteriorRoomsCoinsRVAmmount = 200;
  std::int32_t DailyChallengeInitialKeyRequirement = 50;
  std::int32_t DailyChallengeKeyRequirementIncreasePerUnlock = 10;
  std::int32_t CrossPromoLoggingInterval = 5;
  std::int32_t MultitaskMinimumTimeForLoggingInSeconds = 60;
  std::string MoPubAdColonyPlacementIDs;
};

// The visitor is called once per member and must accept std::int32_t, float, bool and std::string
// by reference. Members are offered in the order of their declaration, which makes the two lists
// easy to compare. A member added to the struct but not here keeps its default in a fresh object,
// whatever a configuration says.
template <class V>
void Fields(V& v, GameConfig& c) {
  // Key and member are written separately, and the compiler does not compare them: a mistyped key
  // still builds, but the visitor then knows the member under the wrong name.
  v("InterstitialMultitaskSecondsRequirement", c.InterstitialMultitaskSecondsRequirement);
  v("ForceUpdatePopupMessage", c.ForceUpdatePopupMessage);
  v("ForceUpdatePopupEnable", c.ForceUpdatePopupEnable);
  v("RateMePopupDisplayInterval", c.RateMePopupDisplayInterval);
  v("RateMePopupDisplayInitial", c.RateMePopupDisplayInitial);
  v("TermsOfServiceURL", c.TermsOfServiceURL);
  v("PrivacyPolicyURL", c.PrivacyPolicyURL);
  v("MaxLeaderboardEntries", c.MaxLeaderboardEntries);
  v("ListOfEUGeos", c.ListOfEUGeos);
  v("DefaultPrivacyConsent", c.DefaultPrivacyConsent);
  v("MoreGamesURL", c.MoreGamesURL);
  v("GamesCompletedMilestones", c.GamesCompletedMilestones);
  v("ShootyModeDuration", c.ShootyModeDuration);
  v("ShootyModeTriggerCount", c.ShootyModeTriggerCount);
  v("DailyLoginLevel", c.DailyLoginLevel);
  v("StartFlipAnimationEnabled", c.StartFlipAnimationEnabled);
  v("LiveOpsLevel", c.LiveOpsLevel);
  v("MiniGameEnemyKillCoinReward", c.MiniGameEnemyKillCoinReward);
  v("MiniGameLevelPiecesCount", c.MiniGameLevelPiecesCount);
  v("SkipLevelInterval", c.SkipLevelInterval);
  v("ShareMinBestScore", c.ShareMinBestScore);
  v("LocalyticsCountriesEnabledEventLogging", c.LocalyticsCountriesEnabledEventLogging);
  v("LocalyticsCountriesEnabledAll", c.LocalyticsCountriesEnabledAll);
  v("LocalyticsCountriesDisabledEventLogging", c.LocalyticsCountriesDisabledEventLogging);
  v("LocalyticsCountriesDisabledAll", c.LocalyticsCountriesDisabledAll);
  v("LevelProgressionBarMinLevel", c.LevelProgressionBarMinLevel);
  v("EnemyRewardedKillCoinAmount", c.EnemyRewardedKillCoinAmount);
  v("BannerAdRefreshInterval", c.BannerAdRefreshInterval);
  v("EggLayAssistWindow", c.EggLayAssistWindow);
  v("EggLayAssistReset", c.EggLayAssistReset);
  v("LatestVersionString", c.LatestVersionString);
  v("EndGameBlackListedLevels", c.EndGameBlackListedLevels);
  v("InterstitialLevelCompleteRequirement", c.InterstitialLevelCompleteRequirement);
  v("InterstitialMultitaskInitialHours", c.InterstitialMultitaskInitialHours);
  v("InterstitialLevelLossSecondsRequirement", c.InterstitialLevelLossSecondsRequirement);
  v("RateMeUpdateInitial", c.RateMeUpdateInitial);
  v("RateMeUpdateInterval", c.RateMeUpdateInterval);
  v("RateMeMinBestScore", c.RateMeMinBestScore);
  v("InterstitialSecondsRequirementOld", c.InterstitialSecondsRequirementOld);
  v("InterstitialDeathsRequirementOld", c.InterstitialDeathsRequirementOld);
  v("InterstitialMultitaskSecondsRequirementOld", c.InterstitialMultitaskSecondsRequirementOld);
  v("CountriesForOldAdSystem", c.CountriesForOldAdSystem);
  v("RateMeDisplayPopupInitialDefault", c.RateMeDisplayPopupInitialDefault);
  v("LimitedRVSkinsPopupInterval", c.LimitedRVSkinsPopupInterval);
  v("LimitedRVSkinsPopupInitial", c.LimitedRVSkinsPopupInitial);
  v("PassiveNarrativeDialogueDisplayIntervalInSeconds", c.PassiveNarrativeDialogueDisplayIntervalInSeconds);
  v("DisabledIAPCountryCodes", c.DisabledIAPCountryCodes);
  v("CoinShakeDuration", c.CoinShakeDuration);
  v("CoinShakeCooldown", c.CoinShakeCooldown);
  v("DeathAdLevelTimeRequirement", c.DeathAdLevelTimeRequirement);
  v("DeathAdPlayerDeathsRequirement", c.DeathAdPlayerDeathsRequirement);
  v("MoPubMultitaskReloadMinInactiveTimeInSeconds", c.MoPubMultitaskReloadMinInactiveTimeInSeconds);
  v("CommunityPageURL", c.CommunityPageURL);
  v("CommunityPageOpenLogging", c.CommunityPageOpenLogging);
  v("CommunityPageCloseLogging", c.CommunityPageCloseLogging);
  v("CommunityWatchedVideoLogging", c.CommunityWatchedVideoLogging);
  v("ServerTestInterval", c.ServerTestInterval);
  v("ServerTestTimeout", c.ServerTestTimeout);
  v("TieredShootyModeMinSpeed", c.TieredShootyModeMinSpeed);
  v("TieredShootyModeMaxSpeed", c.TieredShootyModeMaxSpeed);
  v("TieredShootyModeMultiplier", c.TieredShootyModeMultiplier);
  v("BuddyRescueKeyProbabilityInPercent", c.BuddyRescueKeyProbabilityInPercent);
  v("InteriorRoomsLevelCompleteRequirement", c.InteriorRoomsLevelCompleteRequirement);
  v("InteriorRoomsCoinsRVAmmount", c.InteriorRoomsCoinsRVAmmount);
  v("DailyChallengeInitialKeyRequirement", c.DailyChallengeInitialKeyRequirement);
  v("DailyChallengeKeyRequirementIncreasePerUnlock", c.DailyChallengeKeyRequirementIncreasePerUnlock);
  v("CrossPromoLoggingInterval", c.CrossPromoLoggingInterval);
  v("MultitaskMinimumTimeForLoggingInSeconds", c.MultitaskMinimumTimeForLoggingInSeconds);
  v("MoPubAdColonyPlacementIDs", c.MoPubAdColonyPlacementIDs);
}

}  // namespace yolkrise

/*
 * Holds on/off switches, each with a default, and lists them by name for a visitor. Fields hands
 * the visitor each switch together with its key, so what happens to the values is up to the
 * visitor; a switch it leaves alone keeps the value it had.
 */
#pragma once

namespace yolkrise {

/// The feature switches of the game, the `EnableFeatures` record of the configuration.
struct EnableFeatureConfig {
  bool AutoEquipSkin = true;
  bool SkinUnlockPopup = true;
  bool PreRegisterReward = true;
  bool RateMePopupHearts = true;
  bool SkipLevel = true;
  bool MiniGames = true;
  bool UseEnabledLoggingCountryCheck = true;
  bool UseEnabledAllCountryCheck = true;
  bool Localytics = true;
  // Off by default, as are PreRateMePopupEnabled, SaveFileHashMatching, SlotMachine, BoostedRevive
  // and the two CrossPromo switches; the others start on.
  bool EggLayAssist = false;
  bool PreRateMePopupEnabled = false;
  bool SaveFileHashMatching = false;
  bool LimitedRVSkinsPopupEnabled = true;
  bool Querymate = true;
  bool SlotMachine = false;
  bool BoostedRevive = false;
  bool CrossPromoTitleScreen = false;
  bool CrossPromoInterstitial = false;
  bool NewDailyChallengeUI = true;
  bool LevelProgressionUI = true;
  bool MultitaskAds = true;
  bool CommunityPageEnabled = true;
  bool TieredShootyMode = true;
  bool ShowBuddyRescueLiveEventItemSliderText = true;
  bool InteriorRoomLogging = true;
  bool SpreadShootyMode = true;
};

// A new switch needs a line here as well as a member: without it a visitor never meets the switch,
// which then stays at its default in a fresh object. The references are not const, so a visitor
// can write through them.
template <class V>
void Fields(V& v, EnableFeatureConfig& c) {
  // The key is a text of its own: renaming the member alone does not change the name a visitor
  // sees.
  v("AutoEquipSkin", c.AutoEquipSkin);
  v("SkinUnlockPopup", c.SkinUnlockPopup);
  v("PreRegisterReward", c.PreRegisterReward);
  v("RateMePopupHearts", c.RateMePopupHearts);
  v("SkipLevel", c.SkipLevel);
  v("MiniGames", c.MiniGames);
  v("UseEnabledLoggingCountryCheck", c.UseEnabledLoggingCountryCheck);
  v("UseEnabledAllCountryCheck", c.UseEnabledAllCountryCheck);
  v("Localytics", c.Localytics);
  v("EggLayAssist", c.EggLayAssist);
  v("PreRateMePopupEnabled", c.PreRateMePopupEnabled);
  v("SaveFileHashMatching", c.SaveFileHashMatching);
  v("LimitedRVSkinsPopupEnabled", c.LimitedRVSkinsPopupEnabled);
  v("Querymate", c.Querymate);
  v("SlotMachine", c.SlotMachine);
  v("BoostedRevive", c.BoostedRevive);
  v("CrossPromoTitleScreen", c.CrossPromoTitleScreen);
  v("CrossPromoInterstitial", c.CrossPromoInterstitial);
  v("NewDailyChallengeUI", c.NewDailyChallengeUI);
  v("LevelProgressionUI", c.LevelProgressionUI);
  v("MultitaskAds", c.MultitaskAds);
  v("CommunityPageEnabled", c.CommunityPageEnabled);
  v("TieredShootyMode", c.TieredShootyMode);
  v("ShowBuddyRescueLiveEventItemSliderText", c.ShowBuddyRescueLiveEventItemSliderText);
  v("InteriorRoomLogging", c.InteriorRoomLogging);
  v("SpreadShootyMode", c.SpreadShootyMode);
}

}  // namespace yolkrise

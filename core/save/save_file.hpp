#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/save/ad_impression_data.hpp"
#include "core/save/bought_in_app_products.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "core/save/daily_login_tracker.hpp"
#include "core/save/house_progression_tracker.hpp"
#include "core/save/interior_data.hpp"
#include "core/save/level_progression_data.hpp"
#include "core/save/live_event_analytics_data.hpp"
#include "core/save/live_event_progress_data.hpp"
#include "core/save/passive_narrative_progress_tracker.hpp"
#include "core/save/player_data.hpp"
#include "core/save/score_data.hpp"
#include "core/save/settings_data.hpp"
#include "core/save/skin_progression_data.hpp"

namespace yolkrise {

class SaveFile;

/// Raised with the record and the key of the property that changed.
using PropertyChangedEvent = vantrel::runtime::Event<SaveFile&, std::string_view>;

/// The player's progress: the one record kept in the save files. Members are stored by
/// these names, in this order; a member a stored text lacks keeps its value below.
class SaveFile {
 public:
  SaveFile() = default;
  // A copy is the data only: subscribers belong to the record they subscribed to.
  SaveFile(const SaveFile& other) = default;
  SaveFile& operator=(const SaveFile& other) = default;

  std::int32_t CoinCount = 0;  // plain; the coin manager keeps the masked copy in memory
  ScoreData ClassicScoreData;
  ScoreData DailyChallengeScoreData;
  ScoreData LiveEventScoreData;
  ::yolkrise::LevelProgressionData LevelProgressionData;
  ::yolkrise::SkinProgressionData SkinProgressionData;
  ::yolkrise::SettingsData SettingsData;
  ::yolkrise::PlayerData PlayerData;
  ::yolkrise::InteriorData InteriorData;
  DailyLoginTracker LoginTracker;
  DailyLoginTracker ConsecutiveDailyLoginTracker;
  ::yolkrise::HouseProgressionTracker HouseProgressionTracker;
  ::yolkrise::PassiveNarrativeProgressTracker PassiveNarrativeProgressTracker;
  std::vector<::yolkrise::LiveEventProgressData> LiveEventProgressData;
  std::vector<::yolkrise::LiveEventAnalyticsData> LiveEventAnalyticsData;
  BoughtInAppProducts BoughtIAP;
  ::yolkrise::AdImpressionData AdImpressionData;
  BuddyRescueDailyChallengeProgressionData BuddyRescueProgressionData;
  std::int32_t TotalLayedEggCount = 0;  // stored files use this spelling
  std::int32_t RateAttemptCount = 0;
  bool DidFinishMiniGameInCurrentWorld = false;
  bool DidCompleteMinigameTutorial = false;
  std::int32_t CompletedCheckpointCount = 0;
  // Digests of the backend's credits already applied, so that one sent again is not paid
  // twice; kept with the coins and skins they granted.
  std::vector<std::string> RedeemedCreditDigests;

  /// Not stored.
  PropertyChangedEvent& PropertyChanged() { return m_propertyChanged.event; }
  /// Raises `PropertyChanged` with the key (nothing happens without subscribers).
  void HandlePropertyChanged(std::string_view key) { m_propertyChanged.event.Raise(*this, key); }

 private:
  struct Handlers {
    Handlers() = default;
    Handlers(const Handlers&) {}
    Handlers& operator=(const Handlers&) { return *this; }
    PropertyChangedEvent event;
  };
  Handlers m_propertyChanged;
};

template <class V>
void Fields(V& v, SaveFile& r) {
  v("CoinCount", r.CoinCount);
  v("ClassicScoreData", r.ClassicScoreData);
  v("DailyChallengeScoreData", r.DailyChallengeScoreData);
  v("LiveEventScoreData", r.LiveEventScoreData);
  v("LevelProgressionData", r.LevelProgressionData);
  v("SkinProgressionData", r.SkinProgressionData);
  v("SettingsData", r.SettingsData);
  v("PlayerData", r.PlayerData);
  v("InteriorData", r.InteriorData);
  v("LoginTracker", r.LoginTracker);
  v("ConsecutiveDailyLoginTracker", r.ConsecutiveDailyLoginTracker);
  v("HouseProgressionTracker", r.HouseProgressionTracker);
  v("PassiveNarrativeProgressTracker", r.PassiveNarrativeProgressTracker);
  v("LiveEventProgressData", r.LiveEventProgressData);
  v("LiveEventAnalyticsData", r.LiveEventAnalyticsData);
  v("BoughtIAP", r.BoughtIAP);
  v("AdImpressionData", r.AdImpressionData);
  v("BuddyRescueProgressionData", r.BuddyRescueProgressionData);
  v("TotalLayedEggCount", r.TotalLayedEggCount);
  v("RateAttemptCount", r.RateAttemptCount);
  v("DidFinishMiniGameInCurrentWorld", r.DidFinishMiniGameInCurrentWorld);
  v("DidCompleteMinigameTutorial", r.DidCompleteMinigameTutorial);
  v("CompletedCheckpointCount", r.CompletedCheckpointCount);
  v("RedeemedCreditDigests", r.RedeemedCreditDigests);
}

}  // namespace yolkrise

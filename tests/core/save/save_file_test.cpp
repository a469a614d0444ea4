/*
 * Guards the save format and the behaviour of the records in it. Most tests pass a record through
 * ToJson and DumpJson and read it back with JsonFileReader, checking defaults, key names and what
 * happens to missing or unknown members. Others cover state that must stay out of the saved text
 * or out of copies, namely the profanity check and the change subscribers. The last ones wrap the
 * JSON text in the encoder, which mixes the bytes and then applies Base64.
 */
#include <gtest/gtest.h>

#include "core/facades/forbidden_words_utility.hpp"
#include "core/save/save_file.hpp"
#include "core/security/save_data_encoder.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/codec/base64.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace {

using engine::serialization::DumpJson;
using engine::serialization::Json;
using engine::serialization::ToJson;
using vantrel::runtime::JsonFileReader;
using yolkrise::SaveFile;

// Lists the keys in iteration order, so comparing the result checks the order of the members as
// well as their names.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(SaveFile, ANewRecordRoundTripsWithItsDefaults) {
  const SaveFile fresh;
  const auto back = JsonFileReader::DeserializeObjectFromJson<SaveFile>(DumpJson(ToJson(fresh)));
  ASSERT_TRUE(back);
  // Comparing the dumped text covers every stored member at once; the checks below pin the values
  // that a new record must start with.
  EXPECT_EQ(DumpJson(ToJson(*back)), DumpJson(ToJson(fresh)));
  EXPECT_EQ(back->SkinProgressionData.UnlockedPlayerSkins, std::vector<std::string>{"player.chicken"});
  EXPECT_EQ(back->SkinProgressionData.UnlockedHouseSkins, std::vector<std::string>{"house.progressing"});
  EXPECT_EQ(back->HouseProgressionTracker.CurrentTier, 1);
  EXPECT_EQ(back->BuddyRescueProgressionData.CurrentKeyRequirement, 50);
  EXPECT_TRUE(back->SettingsData.MusicEnabled);
  EXPECT_FALSE(back->SettingsData.RewardedAdsToggled);
}

// The names are the file format. Reading ignores unknown members and gives missing ones their
// new-record value, so renaming a member would silently drop its value from existing saves.
TEST(SaveFile, MembersAreStoredByTheirExactNamesInOrder) {
  const Json j = ToJson(SaveFile{});
  EXPECT_EQ(Keys(j), (std::vector<std::string>{
                         "CoinCount", "ClassicScoreData", "DailyChallengeScoreData", "LiveEventScoreData",
                         "LevelProgressionData", "SkinProgressionData", "SettingsData", "PlayerData", "InteriorData",
                         "LoginTracker", "ConsecutiveDailyLoginTracker", "HouseProgressionTracker",
                         "PassiveNarrativeProgressTracker", "LiveEventProgressData", "LiveEventAnalyticsData",
                         "BoughtIAP", "AdImpressionData", "BuddyRescueProgressionData", "TotalLayedEggCount",
                         "RateAttemptCount", "DidFinishMiniGameInCurrentWorld", "DidCompleteMinigameTutorial",
                         "CompletedCheckpointCount", "RedeemedCreditDigests"}));
  // The leading underscores are part of the stored keys.
  EXPECT_EQ(Keys(j["ClassicScoreData"]), (std::vector<std::string>{"_CurrentScore", "_HighScore", "_TotalLifetimeScore"}));
  EXPECT_EQ(Keys(j["PlayerData"]), (std::vector<std::string>{"_PlayerName", "LastPreEventTrigger",
                                                             "LiveEventReminderPopupAppearance", "LastEventPlayedID",
                                                             "LastEventFreeGameTrigger"}));
  // Stored keys must match these spellings exactly. The version member also differs between
  // records: here it is SaveFileVersionString, while the level record below reads
  // SaveDataVersionString.
  EXPECT_TRUE(j["SkinProgressionData"].contains("CurrentDailyBonusScorRequirement"));
  EXPECT_TRUE(j["BuddyRescueProgressionData"].contains("SaveFileVersionString"));
  EXPECT_FALSE(j["BuddyRescueProgressionData"].contains("SaveDataVersionString"));
  EXPECT_EQ(j["PlayerData"]["_PlayerName"], "Player");
  // Stored as the text "0", not as a number.
  EXPECT_EQ(j["PlayerData"]["LastEventPlayedID"], "0");
}

TEST(SaveFile, MissingMembersKeepNewRecordValuesAndUnknownOnesAreIgnored) {
  const auto record = JsonFileReader::DeserializeObjectFromJson<SaveFile>(
      R"({"CoinCount": 40, "SkinProgressionData": {"CurrentPlayerSkin": "player.duck"}, "Future": {"x": 1},
          "LevelProgressionData": {"SaveDataVersionString": null}})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CoinCount, 40);
  EXPECT_EQ(record->CompletedCheckpointCount, 0);
  EXPECT_EQ(record->SkinProgressionData.CurrentPlayerSkin, "player.duck");
  // Its sibling CurrentPlayerSkin was in the text and this member was not. A nested object is thus
  // merged member by member rather than replaced as a whole.
  EXPECT_EQ(record->SkinProgressionData.CurrentDailyBonusScoreIncrement, 5000);
  EXPECT_EQ(record->LevelProgressionData.CurrentClassicLevel, 1);
  // A null for a text member reads as an empty string and does not fail the whole record.
  EXPECT_EQ(record->LevelProgressionData.SaveDataVersionString, "");
}

TEST(SaveFile, ProfanityIsCheckedOnTheFirstReadOfEachRecordAndNeverStored) {
  struct Counter : yolkrise::IForbiddenWordsChecker {
    void CheckForProfanity() override { ++checks; }
    int checks = 0;
  } counter;
  yolkrise::ForbiddenWordsUtility::Register(&counter);
  SaveFile record;
  record.PlayerData.SetPlayerName("Hen");
  EXPECT_EQ(record.PlayerData.PlayerName(), "Hen");
  EXPECT_EQ(record.PlayerData.PlayerName(), "Hen");
  // Two reads of the same record give one check, so the record remembers that it has been checked.
  EXPECT_EQ(counter.checks, 1);
  const std::string text = DumpJson(ToJson(record));
  EXPECT_EQ(text.find("Profanity"), std::string::npos);
  auto loaded = JsonFileReader::DeserializeObjectFromJson<SaveFile>(text);
  EXPECT_EQ(loaded->PlayerData.PlayerName(), "Hen");
  // That memory is not written to the text, so the loaded record starts unchecked and its first
  // read raises the count from 1 to 2.
  EXPECT_EQ(counter.checks, 2);
  // The checker is a local object, so it must be unregistered before the test ends.
  yolkrise::ForbiddenWordsUtility::Register(nullptr);
}

TEST(SaveFile, PropertyChangedReachesSubscribersButNotCopies) {
  SaveFile record;
  std::vector<std::string> seen;
  record.PropertyChanged().Add([&](SaveFile& sender, std::string_view key) {
    // The sender is compared by address: handlers get the record that raised the change, not a
    // copy of it.
    EXPECT_EQ(&sender, &record);
    seen.emplace_back(key);
  });
  record.HandlePropertyChanged("Coins");
  SaveFile copy = record;
  // The copy starts without subscribers, so "Other" never reaches the list.
  copy.HandlePropertyChanged("Other");
  EXPECT_EQ(seen, std::vector<std::string>{"Coins"});
  SaveFile{}.HandlePropertyChanged("Nobody");  // no subscribers: nothing happens
}

TEST(SkinProgressionData, SetSkinProgressUpdatesOrAppends) {
  yolkrise::SkinProgressionData skins;
  skins.SetSkinProgress("a", 3, false);
  skins.SetSkinProgress("b", 1, true);
  // An identifier seen before is updated in place: "a" goes from 3 to 5 and keeps index 0, and the
  // size stays 2.
  skins.SetSkinProgress("a", 5, true);
  ASSERT_EQ(skins.ProgressionStatus.size(), 2u);
  EXPECT_EQ(skins.ProgressionStatus[0].Identifier, "a");
  EXPECT_EQ(skins.ProgressionStatus[0].Progress, 5);
  EXPECT_TRUE(skins.ProgressionStatus[0].IsUnlocked);
}

TEST(BoughtInAppProducts, RemoveAdsIsFoundAmongTheProducts) {
  yolkrise::BoughtInAppProducts bought;
  EXPECT_FALSE(bought.DidPurchasedRemoveAds());
  // A product with another identifier must not count as the purchase.
  bought.Products.push_back({"coins", false});
  EXPECT_FALSE(bought.DidPurchasedRemoveAds());
  bought.Products.push_back({"noads", true});
  EXPECT_TRUE(bought.DidPurchasedRemoveAds());
}

TEST(SaveDataEncoder, MixesEveryByteAndEncodesAsBase64) {
  const vantrel::security::SaveDataEncoder encoder(0x5A);
  const std::string encoded = encoder.Encode("{\"a\":1}");
  const auto raw = engine::Base64Decode(encoded);
  ASSERT_TRUE(raw);
  // Mixing keeps the length: the 7 characters of {"a":1} give 7 raw bytes once the Base64 is
  // undone.
  ASSERT_EQ(raw->size(), 7u);
  // The mixing is an exclusive or with the key: '{' is 0x7B, and 0x7B ^ 0x5A is 0x21. Applying the
  // same key again restores the text.
  EXPECT_EQ(static_cast<unsigned char>((*raw)[0]), '{' ^ 0x5A);
  EXPECT_EQ(encoder.Decode(encoded), "{\"a\":1}");
  // The default encoder round-trips a record and its non-ASCII text.
  SaveFile record;
  // The name holds a two-byte UTF-8 character. The hex escape ends at the 'n' because that is not
  // a hex digit.
  record.PlayerData.SetPlayerName("H\xc3\xa9n");
  const auto& standard = vantrel::security::SaveDataEncoder::Default();
  auto back = JsonFileReader::DeserializeObjectFromJson<SaveFile>(*standard.Decode(standard.Encode(record)));
  EXPECT_EQ(back->PlayerData.PlayerName(), "H\xc3\xa9n");
}

TEST(SaveDataEncoder, TextThatIsNotBase64IsLoggedAndGivesNothing) {
  // Must exist before Decode runs, so that it catches the message. The asterisk is outside the
  // Base64 alphabet, so decoding yields no value.
  engine::LogCapture log;
  EXPECT_FALSE(vantrel::security::SaveDataEncoder::Default().Decode("not*base64"));
  EXPECT_TRUE(log.Contains("ERROR!: "));
}

}  // namespace

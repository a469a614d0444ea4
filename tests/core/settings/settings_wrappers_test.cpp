/*
 * Exercises the static settings wrappers against a sandboxed store, comparing what they answer
 * from memory with what a second store reads from the file. One wrapper writes through to disk on
 * each set, while the other keeps changes in memory until Save is called. Dates and string lists
 * are also checked as raw text, because that text is the stored format. Time rounding is tested
 * apart and needs no store.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/settings/time_rounding_utility.hpp"
#include "engine/settings/settings_store.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using namespace std::chrono;
using vantrel::SettingsStoreUtility;
using vantrel::runtime::PrefsWrapper;
using yolkrise::testing::PersistentSandbox;

// What a crash right now would leave: the store as its file holds it.
engine::SettingsStore OnDisk(PersistentSandbox& sandbox) { return engine::SettingsStore(sandbox.Settings().File()); }

TEST(SettingsStoreUtility, BooleansAreTheIntsOneAndZero) {
  PersistentSandbox sandbox;
  SettingsStoreUtility::SetBool("flag", true);
  EXPECT_EQ(sandbox.Settings().GetInt("flag"), 1);
  EXPECT_TRUE(SettingsStoreUtility::GetBool("flag", false));
  SettingsStoreUtility::SetInt("two", 2);
  EXPECT_FALSE(SettingsStoreUtility::GetBool("two", true));  // only exactly 1 is true
  EXPECT_TRUE(SettingsStoreUtility::GetBool("missing", true));
  EXPECT_FALSE(SettingsStoreUtility::GetBool("missing", false));
  EXPECT_EQ(SettingsStoreUtility::GetInt("missing", 4), 4);
}

TEST(SettingsStoreUtility, EveryWriterSavesTheStoreButPrefsWrapperWaitsForSave) {
  PersistentSandbox sandbox;
  SettingsStoreUtility::SetBool("a", true);
  SettingsStoreUtility::SetInt("b", 5);
  // Dates and lists go through their own encoders, so each is checked separately for reaching the
  // file.
  SettingsStoreUtility::SetDate("c", sys_days{year{2024} / 3 / 5});
  SettingsStoreUtility::SaveStringList({"x"}, "d");
  // This snapshot is read from the file with no explicit save before it, so whatever it holds was
  // saved by the setters themselves.
  auto disk = OnDisk(sandbox);
  EXPECT_EQ(disk.GetInt("a"), 1);
  EXPECT_EQ(disk.GetInt("b"), 5);
  EXPECT_TRUE(disk.HasKey("c"));
  EXPECT_EQ(disk.GetString("d"), ",x");

  PrefsWrapper::SetBool("e", true);
  PrefsWrapper::SetString("f", "text");
  PrefsWrapper::SetFloat("g", 0.5f);
  // The reads see the new values at once because they come from the store in memory; the file
  // lacks them until Save.
  EXPECT_TRUE(PrefsWrapper::GetBool("e", false));
  EXPECT_EQ(PrefsWrapper::GetString("f"), "text");
  EXPECT_EQ(PrefsWrapper::GetFloat("g"), 0.5f);
  EXPECT_FALSE(OnDisk(sandbox).HasKey("e"));
  EXPECT_TRUE(PrefsWrapper::Save());
  EXPECT_EQ(OnDisk(sandbox).GetInt("e"), 1);
}

// A comma is written before each item, so {"a", "b"} becomes ",a,b" and splitting it yields an
// empty first element. A loaded list is therefore one longer than the saved one, and code that
// walks it has to allow for that. An empty list is the exception: it is stored as "" and loads
// with no elements.
TEST(SettingsStoreUtility, StringListsKeepTheirLeadingComma) {
  PersistentSandbox sandbox;
  SettingsStoreUtility::SaveStringList({"a", "b"}, "list");
  EXPECT_EQ(sandbox.Settings().GetString("list"), ",a,b");
  EXPECT_EQ(SettingsStoreUtility::LoadListFromString("list"), (std::vector<std::string>{"", "a", "b"}));
  SettingsStoreUtility::SaveStringList({}, "empty");
  // The "unset" default tells a stored empty string from a key that was never written.
  EXPECT_EQ(sandbox.Settings().GetString("empty", "unset"), "");
  EXPECT_TRUE(SettingsStoreUtility::LoadListFromString("empty").empty());
  EXPECT_TRUE(SettingsStoreUtility::LoadListFromString("missing").empty());
}

TEST(SettingsStoreUtility, DatesAreStoredAsUtcIso8601AndReadBackExactly) {
  PersistentSandbox sandbox;
  // 123456 microseconds plus 700 nanoseconds is 0.1234567 s. Seven digits hold that exactly, so
  // the value survives the round trip; a finer remainder would be lost.
  const auto when = sys_days{year{2024} / 3 / 5} + hours(13) + minutes(4) + seconds(9) + microseconds(123456) +
                    nanoseconds(700);
  SettingsStoreUtility::SetDate("when", when);
  EXPECT_EQ(sandbox.Settings().GetString("when"), "2024-03-05T13:04:09.1234567Z");
  EXPECT_EQ(SettingsStoreUtility::GetDate("when", {}), when);
  // One hour before the epoch is a negative count. Splitting it into day and time must round down,
  // since rounding towards zero would land on 1 January 1970.
  const auto before1970 = sys_days{year{1969} / 12 / 31} + hours(23);
  SettingsStoreUtility::SetDate("old", before1970);
  EXPECT_EQ(SettingsStoreUtility::GetDate("old", {}), before1970);
}

TEST(SettingsStoreUtility, GetDateReadsOtherFormsAndFallsBackOnNonsense) {
  PersistentSandbox sandbox;
  // No case spells out this date, so getting it back can only mean the text was rejected.
  const SettingsStoreUtility::DateTime fallback = sys_days{year{2000} / 1 / 1};
  // The offset is subtracted to reach UTC: 14:30 at +02:30 is 12:00. A negative one adds: 23:59:59
  // on 31 December 2261 at -99:59 moves on by 4 days, 3 hours and 59 minutes, to 03:58:59 on 5
  // January 2262. In the slash form the month comes first, so 13/5 is refused, and 12:30 AM means
  // half past midnight.
  const auto noon = sys_days{year{2024} / 3 / 5} + hours(12);
  const struct {
    const char* text;
    SettingsStoreUtility::DateTime expected;
  } cases[] = {
      {"2024-03-05T12:00:00Z", noon},
      {"2024-03-05T12:00:00", noon},
      {"2024-03-05T14:30:00+02:30", noon},
      {"3/5/2024 12:00:00 PM", noon},             // the form earlier builds stored
      {"3/5/2024 12:30:00 AM", noon - hours(12) + minutes(30)},
      {"03/05/2024 12:00:00", noon},
      {"", fallback},
      {"yesterday", fallback},
      {"2024-02-30T00:00:00Z", fallback},
      {"2024-03-05T24:00:00Z", fallback},
      {"13/5/2024 1:00:00 PM", fallback},
      {"3/5/2024 13:00:00 PM", fallback},
      // Outside what the clock can hold: not some wrapped-round instant.
      {"12/30/1013 9:11:49 PM", fallback},
      {"2300-01-01T00:00:00Z", fallback},
      {"0001-01-01T00:00:00Z", fallback},
      {"1700-01-01T00:00:00Z", sys_days{year{1700} / 1 / 1}},
      {"2261-12-31T23:59:59-99:59", sys_days{year{2262} / 1 / 5} + hours(3) + minutes(58) + seconds(59)},
      // Fractions: one to nine digits, the seventh and later dropped; anything else around them is nonsense.
      {"2024-03-05T12:00:00.5Z", noon + milliseconds(500)},
      {"2024-03-05T12:00:00.000000099", noon},
      {"2024-03-05T12:00:00.0000001-00:00", noon + nanoseconds(100)},
      {"2024-03-05T12:00:00.Z", fallback},
      {"2024-03-05T12:00:00.1234567890Z", fallback},
      {"2024-03-05T12:00:00+2:00", fallback},
      {"2024-03-05T12:00:00ZZ", fallback},
      {"2024-03-05 12:00:00Z", fallback},
      {"20240-03-05T12:00:00Z", fallback},
      {"3/5/2024 12:00:00 pm", fallback},
      {"3/5/2024 12:00:00 ", fallback},
      {"3/5/2024 12:00:00 PMX", fallback},
      {"3/5/2024 0:00:00 AM", fallback},
      {"123/5/2024 1:00:00", fallback},
      {"3/5/2024 1:0:00", fallback},
  };
  for (const auto& c : cases) {
    // Writes the raw text past SetDate, so the parser meets forms the writer would not produce.
    sandbox.Settings().SetString("d", c.text);
    EXPECT_EQ(SettingsStoreUtility::GetDate("d", fallback), c.expected) << c.text;
  }
  EXPECT_EQ(SettingsStoreUtility::GetDate("missing", fallback), fallback);
}

TEST(SettingsWrappers, WithoutAStoreReadsAnswerDefaultsAndWritesDoNothing) {
  // No sandbox is made here, so after this call there is no current store for the wrappers to
  // reach.
  engine::SettingsStore::Install(nullptr);
  SettingsStoreUtility::SetBool("a", true);
  EXPECT_FALSE(SettingsStoreUtility::GetBool("a", false));
  EXPECT_EQ(PrefsWrapper::GetString("a", "d"), "d");
  EXPECT_FALSE(PrefsWrapper::HasKey("a"));
  // Save reports failure rather than claiming that the dropped write was kept.
  EXPECT_FALSE(PrefsWrapper::Save());
}

// Any fraction counts as a full second, so 1200 ms gives 2 s, while whole values, zero included,
// are left as they are.
TEST(TimeRoundingUtility, RoundsUpToWholeSeconds) {
  using vantrel::runtime::TimeRoundingUtility;
  EXPECT_EQ(TimeRoundingUtility::RoundToSeconds(milliseconds(1200)), seconds(2));
  EXPECT_EQ(TimeRoundingUtility::RoundToSeconds(seconds(3)), seconds(3));
  EXPECT_EQ(TimeRoundingUtility::RoundToSeconds(seconds(0)), seconds(0));
}

}  // namespace

// The localisation manager's start-up over runs of the game, and the localiser's switches.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/device_locale.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/text/string_hash.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/localisation/localisation_manager_component.hpp"
#include "ui/localisation/localised_date_formatter.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/localisation/preferred_language_detector.hpp"

namespace {

using yolkrise::LanguageEntry;
using yolkrise::Localiser;
using yolkrise::testing::SetField;

// The second value is TextResource, a path below the streaming assets folder; the third is
// LanguageCode, the value that the settings store and that CurrentLanguage answers.
const LanguageEntry kEnglish{"English", "Localisation/en.json", "en", ""};
const LanguageEntry kPortuguese{"Português (Brasil)", "Localisation/pt-br.json", "pt-br", ""};

// Plays one or more starts of the game over the same stored settings. The localiser and the device
// locale are static and outlive a world, so the fixture resets them itself.
class Localisation : public ::testing::Test {
 protected:
  // Without this the language and the locale override of one test would still hold in the next.
  // The body runs before the members are destroyed, so the world still exists here.
  ~Localisation() override {
    Localiser::Reset();
    engine::DeviceLocale::SetOverride(std::nullopt);
  }

  // One start of the game on a device with this locale.
  void Run(const char* locale, std::vector<LanguageEntry> languages = {kEnglish, kPortuguese}) {
    // Drops the language and tables of the run before, as a new process would; what was written to
    // the settings is still there after the sandbox restarts, and later runs depend on that.
    Localiser::Reset();
    sandbox.Restart();
    engine::DeviceLocale::SetOverride(engine::DeviceLocale::Parse(locale));
    // Assigning alone would construct the new world before the old one is destroyed.
    world.reset();  // one world at a time
    world = std::make_unique<engine::World>();
    auto& manager = world->CreateGameObject("Localisation").AddComponent<yolkrise::LocalisationManagerComponent>();
    // The languages are set by field name before the routine below starts, since it chooses among
    // them.
    ASSERT_TRUE(SetField(manager, "Languages", std::move(languages)));
    // The tests read the current language right after Run, without a step, so they count on the
    // routine choosing it within this call.
    manager.StartRoutine(manager.InitialiseComponent());
  }
  // Settings are stored under the hash of their name, so a lookup by the plain name would not find
  // them.
  static std::string Stored(const char* name) { return engine::text::StableStringHashText(name); }

  // Declared before the world and so destroyed after it: the world never outlives the settings it
  // writes to.
  yolkrise::testing::PersistentSandbox sandbox;
  std::unique_ptr<engine::World> world;
};

// On the first run nothing is stored, so the locale decides and its code is written down. On the
// second the stored code wins over the German device.
TEST_F(Localisation, TheFirstRunDetectsTheDeviceLanguageAndLaterRunsKeepIt) {
  Run("pt-BR");
  EXPECT_EQ(Localiser::CurrentLanguage(), "pt-br");
  EXPECT_EQ(sandbox.Settings().GetString(Stored("settings_language_key")), "pt-br");
  // The default of -1 tells a stored 0, detection switched off, from a key that was never written.
  EXPECT_EQ(sandbox.Settings().GetInt(Stored("should_use_autodetect_language_key"), -1), 0);
  EXPECT_EQ(Localiser::Localise("settings.music"), "Música");
  Run("de-DE");
  EXPECT_EQ(Localiser::CurrentLanguage(), "pt-br");
}

// Detection and the choice of a table are separate steps: the detected code is stored even when no
// entry has it, and only the language in use falls back to English.
TEST_F(Localisation, AStoredLanguageWithoutAnEntryStartsInTheFallbackLanguage) {
  Run("sh-RS");  // Serbo-Croatian: detected, stored, but the game has no table for it
  EXPECT_EQ(sandbox.Settings().GetString(Stored("settings_language_key")), "sh");
  EXPECT_EQ(Localiser::CurrentLanguage(), "en");
  EXPECT_EQ(Localiser::Localise("settings.music"), "Music");
  EXPECT_EQ(sandbox.Settings().GetString(Stored("settings_language_key")), "sh") << "not rewritten until a switch";
}

TEST_F(Localisation, ASwitchReLocalisesLiveTextsOnceTheTablesAreLoaded) {
  Run("pt-BR");
  engine::GameObject& label = world->CreateGameObject("Label");
  auto& text = label.AddComponent<engine::ui::Text>();
  auto& rich = label.AddComponent<yolkrise::RichTextComponent>();
  // The text is given as a key; the step below lets the component start, and the label then shows
  // the key's translation.
  rich.SetText("settings.music");
  world->Step(1.0 / 60.0);
  EXPECT_EQ(text.GetText(), "Música");
  std::vector<std::string> raised;
  // Added after the start, so the list holds only what the calls below raise.
  Localiser::LanguageChanged().Add([&](const std::string& code) { raised.push_back(code); });

  // The switch has no English table to go to, so the event carries the language still in use and
  // the label stays Portuguese.
  Localiser::SetCurrentLanguage("en");  // only the start language's table is loaded yet
  EXPECT_EQ(raised, (std::vector<std::string>{"pt-br"}));
  EXPECT_EQ(text.GetText(), "Música");

  // The language popup's opening has the game flow add the languages through the manager.
  raised.clear();
  yolkrise::GameFlowManager::HandleAddingLanguages();
  Localiser::SetCurrentLanguage("en");
  // Covers both calls above, adding the languages and switching, since the list was cleared before
  // them.
  EXPECT_EQ(raised, (std::vector<std::string>{"en", "en"}));
  EXPECT_EQ(text.GetText(), "Music");
  EXPECT_EQ(sandbox.Settings().GetString(Stored("settings_language_key")), "en");
}

TEST_F(Localisation, AMissingOrBrokenTableFallsBackAndAMissingKeyShowsItselfLoggedOnce) {
  // A folder of its own with a good English table, a Portuguese one that does not parse and no
  // German one, so both ways of failing meet the same fallback.
  yolkrise::testing::TempDir assets;
  std::filesystem::create_directories(assets.Path() / "Localisation");
  std::filesystem::copy_file(engine::Paths::StreamingAssetsPath() / "Localisation/en.json",
                             assets.Path() / "Localisation/en.json");
  std::ofstream(assets.Path() / "Localisation/pt-br.json") << "{ not json";
  // The assets path is shared by the whole process; it is kept here and put back at the end, or
  // later tests would read the temporary folder.
  const auto shipped = engine::Paths::StreamingAssetsPath();
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  // Capturing starts before Init, so messages from loading the tables are caught as well.
  engine::LogCapture log;
  const LanguageEntry missing{"Deutsch", "Localisation/de.json", "de", ""};
  Localiser::Reset();
  Localiser::Init(kEnglish, {kEnglish, kPortuguese, missing});
  Localiser::AddCurrentlyAvailableLanguages();
  for (const LanguageEntry& broken : {kPortuguese, missing}) {
    EXPECT_TRUE(log.Contains((assets.Path() / broken.TextResource).string())) << broken.LanguageCode;
    // The switch itself succeeds with an unusable table: the code becomes current, and each lookup
    // goes on to the English table.
    Localiser::SetCurrentLanguage(broken.LanguageCode);
    EXPECT_EQ(Localiser::CurrentLanguage(), broken.LanguageCode);
    EXPECT_EQ(Localiser::Localise("settings.music"), "Music") << "from the fallback table";
  }
  EXPECT_EQ(Localiser::Localise("no.such.key"), "no.such.key");
  EXPECT_EQ(Localiser::Localise("no.such.key"), "no.such.key");
  // Two lookups, one entry: the second miss answers the key again without logging it.
  EXPECT_EQ(log.Count("\"no.such.key\""), 1);
  engine::Paths::SetStreamingAssetsPath(shipped);
}

// A key present in one table alone would show text of the fallback language, or the bare key, in
// the middle of a translated screen.
TEST_F(Localisation, TheShippedTablesHoldTheSameKeys) {
  std::vector<std::vector<std::string>> keys;
  for (const LanguageEntry& entry : {kEnglish, kPortuguese}) {
    const auto text = engine::ReadWholeFile(engine::Paths::StreamingAssetsPath() / entry.TextResource);
    ASSERT_TRUE(text) << entry.TextResource;
    const auto json = engine::serialization::ParseJson(*text);
    ASSERT_TRUE(json && json->is_object()) << entry.TextResource;
    std::vector<std::string> names;
    for (const auto& [key, value] : json->items()) {
      EXPECT_TRUE(value.is_string()) << key;
      names.push_back(key);
    }
    // Sorted, so that the order of the keys in either file does not matter.
    std::sort(names.begin(), names.end());
    keys.push_back(std::move(names));
  }
  EXPECT_EQ(keys[0], keys[1]);
  // Two empty tables would also be equal, so the comparison alone is not enough.
  EXPECT_FALSE(keys[0].empty());
}

// The language decides the order as well as the month's name: 5 March is day first in Portuguese,
// 21 September is month first in English.
TEST_F(Localisation, DatesAreALocalisedMonthAndDay) {
  Localiser::Reset();
  Localiser::Init(kPortuguese, {kEnglish, kPortuguese});
  EXPECT_EQ(yolkrise::LocalisedDateFormatter::GetLocalizedDate(std::chrono::year{2024} / 3 / 5), "5 de mar");
  // Init loads the start language's table; the English one must be added before the switch can
  // take effect.
  Localiser::AddCurrentlyAvailableLanguages();
  Localiser::SetCurrentLanguage("en");
  EXPECT_EQ(yolkrise::LocalisedDateFormatter::GetLocalizedDate(std::chrono::year{2024} / 9 / 21), "Sept 21");
}

TEST(PreferredLanguage, MapsTheDeviceLanguageToTheGamesCode) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // The region matters for Portuguese and Chinese and is dropped for de-AT and en-GB. The pair fil
  // and fi guards against cutting a code to two letters, be becomes the game's own by, and an
  // unknown language answers en.
  const Case cases[] = {{"pt-BR", "pt-br"}, {"pt-PT", "pt"},   {"zh-CN", "zh-hans"}, {"zh-TW", "zh-hant"},
                        {"fil-PH", "fil"},  {"fi-FI", "fi"},   {"be-BY", "by"},      {"nb-NO", "nb"},
                        {"en-GB", "en"},    {"xx-YY", "en"},   {"de-AT", "de"},      {"uk-UA", "uk"}};
  for (const Case& c : cases)
    EXPECT_EQ(yolkrise::PreferredLanguageDetector::PreferredLanguageOf(*engine::DeviceLocale::Parse(c.locale)), c.code)
        << c.locale;
}

}  // namespace

/*
 * Builds small asset groups on disk, loads them through the real asset factory by stepping frames,
 * and hands them to the live event's setup to see what it fills in, what it logs and whether it
 * reports success. A group comes either from a catalogue label or from a bundle file, and both go
 * through the same loading helper. The fixture keeps the temporary folders, the world and the log
 * capture, and it resets the static paths, catalogue and languages around the tests. Groups have
 * to be written before they are requested, and loading needs the global context set first. A last
 * test, without the fixture, checks how an event's colours are picked from the configuration.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/assets/asset_group_factory.hpp"
#include "core/assets/runtime_asset_group.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/features/global_context.hpp"
#include "economy/store/sprite_atlas_binding_manager.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/assets/asset_readers.hpp"
#include "engine/codec/base64.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_atlas_requests.hpp"
#include "events/liveevents/live_event_assets.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "ui/localisation/localisation_package.hpp"
#include "tests/support/asset_bundle_files.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::assets::AssetGroupFactory;
using vantrel::assets::AssetLoadResult;
using vantrel::assets::AssetSource;
using vantrel::assets::IAssetGroup;
using vantrel::live_events::LiveEventAssets;
using vantrel::live_events::LiveEventColorConfig;

// The full set for a popup atlas. Cases take one name away at a time, so a name added here is
// expected of both kinds of group.
const std::vector<std::string> kEventAssetsPopupSprites{"event_popup_background", "event_popup_progress_bar",
                                                        "event_popup_progress_bar_bg", "event_popup_reminder_whole",
                                                        "event_banner_whole"};
const std::vector<std::string> kEventAssetsTiles{"liveEvent_ground", "liveEvent_ground_top", "liveEvent_spike"};

// The text of an atlas file holding those sprites, all one 8 x 8 region.
std::string EventAssetsAtlas(const std::string& tag, const std::vector<std::string>& sprites) {
  // Starting from an explicit object keeps an empty sprite list as {} in the file; a default json
  // value would be written as null.
  nlohmann::json regions = nlohmann::json::object();
  for (const std::string& name : sprites) regions[name] = {{"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}};
  // JSON cannot carry raw image bytes, so the picture goes in as Base64. It is 8 x 8 like the
  // regions, so they lie exactly inside it.
  return nlohmann::json{{"tag", tag}, {"png", engine::Base64Encode(yolkrise::testing::SolidPngBytes(8, 8, {200, 120, 30, 255}))}, {"sprites", regions}}.dump();
}

// Takes the list by value, so the shared constants stay whole for the next case. A name that is
// not in the list changes nothing.
std::vector<std::string> EventAssetsWithout(std::vector<std::string> names, const std::string& left) {
  std::erase(names, left);
  return names;
}

// What one event's group holds: the popup sprites, optionally the theme, its tiles, its
// parallax template and a text table.
struct EventAssetsContent {
  // The defaults describe a complete group, so {} means nothing is missing. The order of the
  // fields matters: some cases fill this first one by position, while others name the field they
  // change.
  std::vector<std::string> popupSprites = kEventAssetsPopupSprites;
  bool theme = true;
  std::vector<std::string> tiles = kEventAssetsTiles;
  bool parallax = true;
  bool texts = true;
};

// Real groups of both kinds read from files: a label of the runtime asset delivery (its
// catalogue and files in the shipped assets folder) and a bundle shipped with the game,
// loaded on the global context by stepped frames.
class LiveEventAssetsSetup : public ::testing::Test {
 protected:
  // The order matters: the paths point at the temporary folders before anything is read, and both
  // language files are written before the package loads them. The context and the binder exist,
  // and one frame has run, before a test requests a sprite or loads a group.
  void SetUp() override {
    engine::Paths::SetStreamingAssetsPath(m_assets.Path());
    engine::Paths::SetPersistentDataPath(m_data.Path());
    engine::Addressables::Reset();
    yolkrise::RegisterLevelThemeKind();
    yolkrise::LocalisationPackage::Reset();
    std::ofstream(m_assets.Path() / "en.json") << R"({"title": "Title"})";
    std::ofstream(m_assets.Path() / "pt.json") << R"({"title": "Título"})";
    yolkrise::LocalisationPackage::Init({"English", "en.json", "en", ""});
    const std::vector<yolkrise::LanguageEntry> more{{"Português", "pt.json", "pt", ""}};
    yolkrise::LocalisationPackage::LoadLanguages(more);
    m_host = &m_world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    vantrel::features::GlobalContext::Set(m_host);
    m_binder = &m_world.CreateGameObject("Binder").AddComponent<yolkrise::SpriteAtlasBindingManager>();
    m_world.Step(1.0 / 60);
  }
  // The context points at a component owned by the fixture's world, so it is cleared before the
  // world goes. The languages, the catalogue and the paths are static and would otherwise carry
  // over into the next test.
  void TearDown() override {
    vantrel::features::GlobalContext::Set(nullptr);
    yolkrise::LocalisationPackage::Reset();
    engine::Addressables::Reset();
    engine::Paths::Reset();
  }

  // The group's files as the label "event_label" of the catalogue.
  std::shared_ptr<IAssetGroup> LabelGroup(const EventAssetsContent& content) {
    // Repeated calls in one test write into the same folder. A file left by an earlier case may
    // still lie there, but the new catalogue does not list it, so it is no part of the new group.
    const std::filesystem::path folder = m_assets.Path() / "event";
    std::filesystem::create_directories(folder);
    nlohmann::json assets = nlohmann::json::array();
    // Writes the file and its catalogue entry together, so the two cannot drift apart. The stream
    // is a temporary, closed at the end of its statement, which puts the bytes on disk before the
    // catalogue is read.
    const auto add = [&](const std::string& name, const std::string& type, const std::string& bytes) {
      std::ofstream(folder / name) << bytes;
      assets.push_back({{"address", "Event/" + name}, {"labels", {"event_label"}}, {"name", name}, {"type", type},
                        {"file", "event/" + name}});
    };
    // The two atlases are part of the label in all cases; what varies is the sprites inside them.
    // The theme, the parallax template and the texts are left out as whole files instead.
    add(LiveEventAssets::kSpriteAtlas, "SpriteAtlas", EventAssetsAtlas("LiveEventSpriteAtlas", content.popupSprites));
    if (content.theme) add(LiveEventAssets::kTheme, "LevelTheme", R"({"Key": "event"})");
    add(LiveEventAssets::kThemeAtlas, "SpriteAtlas", EventAssetsAtlas("LiveEventLevelThemeSpriteAtlas", content.tiles));
    if (content.parallax) add(LiveEventAssets::kParallax, "Prefab", R"({"name": "Parallax"})");
    // One key is new and the other, "title", is also in the language files, so the table can be
    // seen both adding and overriding.
    if (content.texts) add("event_texts", "Text", R"({"event.title": "Harvest", "title": "Event title"})");
    std::ofstream(m_assets.Path() / "catalogue.json") << nlohmann::json{{"bundles", nlohmann::json::array()},
                                                                         {"assets", assets}}
                                                             .dump();
    // Comes after the new catalogue is written and before the group is requested, because a test
    // may call this method several times with different content.
    engine::Addressables::Reset();
    return Loaded(AssetGroupFactory::GetAssets(AssetSource::Addressables, "event_label"));
  }

  // The popup sprites' atlas alone, as a bundle shipped with the game.
  std::shared_ptr<IAssetGroup> Bundle(const std::vector<std::string>& sprites) {
    // Only the popup atlas goes in: no theme, tiles, parallax or texts. The bundle keeps one name,
    // so a later call replaces the file of an earlier one.
    yolkrise::testing::WriteBundle(m_assets.Path() / "eventbundle",
                                   {{LiveEventAssets::kSpriteAtlas, "SpriteAtlas", "atlas.json",
                                     EventAssetsAtlas("LiveEventSpriteAtlas", sprites)}});
    return Loaded(AssetGroupFactory::GetAssets(AssetSource::LocalAssetBundle, "eventbundle"));
  }

  // Loads the group to its end before handing it back, so callers can pass it straight to Setup. A
  // null group fails the test and returns at once; a failed load is reported with its message, but
  // the group is still returned and the test goes on.
  std::shared_ptr<IAssetGroup> Loaded(std::shared_ptr<IAssetGroup> group) {
    EXPECT_TRUE(group);
    if (!group) return group;
    std::optional<AssetLoadResult> result;
    group->Load([&](const AssetLoadResult& r) { result = r; });
    // Loading advances with the frames of the world. The loop stops as soon as the callback has
    // filled the result and gives up after 20 frames, a third of a second of game time.
    for (int frame = 0; frame < 20 && !result; ++frame) m_world.Step(1.0 / 60);
    EXPECT_TRUE(result && result->IsSuccess) << (result ? result->Message : "no result");
    return group;
  }

  // Members are destroyed in reverse order, so the world goes before the folders its assets were
  // read from. The host and the binder are plain pointers to components the world owns and must
  // not be deleted here.
  yolkrise::testing::TempDir m_assets;
  yolkrise::testing::TempDir m_data;
  engine::World m_world;
  engine::LogCapture m_log;
  yolkrise::testing::RoutineHost* m_host = nullptr;
  yolkrise::SpriteAtlasBindingManager* m_binder = nullptr;
};

TEST_F(LiveEventAssetsSetup, ACompleteLabelGroupSetsUpTheLookTheThemeAndTextsInBothLanguages) {
  // A themed sprite already waits for the event's tile atlas.
  engine::Sprite themedSpike;
  // Asked for before any group is loaded, so the binder can only queue it, as the count of 1
  // shows. The callback writes to the local sprite by reference, and that sprite lives until the
  // end of the test.
  engine::SpriteAtlasRequests::RequestSprite(LiveEventAssets::kThemeAtlas, "liveEvent_spike",
                                             [&](engine::Sprite sprite) { themedSpike = std::move(sprite); });
  ASSERT_EQ(m_binder->PendingRequestCount(LiveEventAssets::kThemeAtlas), 1u);

  LiveEventAssets assets;
  // The empty braces take all the defaults, which gives a label group with nothing missing.
  ASSERT_TRUE(assets.Setup(LabelGroup({})));
  for (const engine::Sprite* sprite : {&assets.PopupBackgroundSprite, &assets.PopupProgressBarSprite,
                                       &assets.PopupProgressBarBGSprite, &assets.PopupReminderBG,
                                       &assets.BannerBackgroundSprite})
    EXPECT_TRUE(sprite->IsValid());
  // The theme must be there before its fields are read, so this one stops the test while the
  // checks on its tiles only record a failure.
  ASSERT_TRUE(assets.EventLevelTheme);
  EXPECT_EQ(assets.EventLevelTheme->Key, "event");
  EXPECT_TRUE(assets.EventLevelTheme->DirtBlockSprite.IsValid());
  EXPECT_TRUE(assets.EventLevelTheme->GrassBlockSprite.IsValid());
  EXPECT_TRUE(assets.EventLevelTheme->SpikeBlockSprite.IsValid());
  ASSERT_TRUE(assets.EventLevelTheme->ParallaxObject());
  EXPECT_TRUE(themedSpike.IsValid());
  // Setup has made the tile atlas available: the waiting sprite was delivered and nothing is left
  // in the queue for that atlas.
  EXPECT_EQ(m_binder->PendingRequestCount(LiveEventAssets::kThemeAtlas), 0u);

  // The event's texts read the same in both languages; its table overrides an existing key.
  for (const char* language : {"en", "pt"}) {
    // Both language files carry their own "title", "Title" and "Título". Reading "Event title" in
    // both shows that the event's table wins in the language loaded first and in the one added
    // later.
    yolkrise::LocalisationPackage::SetCurrentLanguage(language);
    EXPECT_EQ(yolkrise::LocalisationPackage::Text("event.title", {}), "Harvest") << language;
    EXPECT_EQ(yolkrise::LocalisationPackage::Text("title", {}), "Event title") << language;
  }
  // A language loaded afterwards gets them too.
  std::ofstream(m_assets.Path() / "de.json") << R"({"other": "x"})";
  // The German file holds only "other", so "Harvest" can come only from the event's table, applied
  // to a language that was not loaded when Setup ran.
  const std::vector<yolkrise::LanguageEntry> later{{"Deutsch", "de.json", "de", ""}};
  yolkrise::LocalisationPackage::LoadLanguages(later);
  yolkrise::LocalisationPackage::SetCurrentLanguage("de");
  EXPECT_EQ(yolkrise::LocalisationPackage::Text("event.title", {}), "Harvest");
  EXPECT_FALSE(m_log.Contains(LiveEventAssets::kMissingLine));
}

// A bundle passes without the popup background, although the gap is logged, and it owes no theme
// or texts. The other gaps tried here, in a bundle or a label, make Setup return false. Setup does
// not stop at the first gap, so later parts may be filled even when it fails.
TEST_F(LiveEventAssetsSetup, EachMissingAssetDecidesTheOutcomeAsItsGroupKindRequires) {
  struct Case {
    // Not only a label for the trace: two blocks at the end of the loop compare this text to
    // choose their extra checks. Renaming such a case without changing the comparison silently
    // skips them.
    std::string name;
    bool label;
    EventAssetsContent content;
    bool ready;
    std::string missing;  // the asset named in the log; empty: none
  };
  // A single braced list fills popupSprites by position; the designated forms change one other
  // field and leave the rest at their defaults. Bundle cases use nothing but the popup sprites, so
  // {} there means all five sprites.
  const std::vector<Case> cases{
      {"bundle without the popup background", false,
       {EventAssetsWithout(kEventAssetsPopupSprites, "event_popup_background")}, true, "event_popup_background"},
      {"bundle with all five sprites, no theme, no texts", false, {}, true, ""},
      {"bundle without the progress bar", false,
       {EventAssetsWithout(kEventAssetsPopupSprites, "event_popup_progress_bar")}, false, "event_popup_progress_bar"},
      {"bundle without the banner", false, {EventAssetsWithout(kEventAssetsPopupSprites, "event_banner_whole")}, false,
       "event_banner_whole"},
      {"label without the spike tile", true, {.tiles = EventAssetsWithout(kEventAssetsTiles, "liveEvent_spike")}, false,
       "liveEvent_spike"},
      {"label without the theme", true, {.theme = false}, false, "LiveEventTheme"},
      {"label without the parallax", true, {.parallax = false}, false, "LiveEventThemeParallaxBackground"},
      {"label without any text", true, {.texts = false}, false, "event_localizations"},
      {"label without the reminder sprite", true,
       {EventAssetsWithout(kEventAssetsPopupSprites, "event_popup_reminder_whole")}, false,
       "event_popup_reminder_whole"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture belongs to the fixture and gathers lines over the whole loop. Without clearing
    // it, a line from an earlier case would spoil the counts below.
    m_log.Clear();
    LiveEventAssets assets;
    std::shared_ptr<IAssetGroup> group = c.label ? LabelGroup(c.content) : Bundle(c.content.popupSprites);
    EXPECT_EQ(assets.Setup(group), c.ready);
    if (c.missing.empty()) {
      EXPECT_FALSE(m_log.Contains(LiveEventAssets::kMissingLine));
    } else {
      // The log prefix and the asset name are searched as one text, and the count must be exactly
      // 1: a gap is reported, and not twice.
      EXPECT_EQ(m_log.Count(std::string(LiveEventAssets::kMissingLine) + c.missing), 1);
    }
    // A bundle gives no theme, whether Setup succeeds or not. The case with all five sprites logs
    // nothing missing either, so the absent theme does not count as a gap.
    if (!c.label) {
      EXPECT_FALSE(assets.EventLevelTheme);
    }
    if (c.name == "label without the spike tile") {
      // The theme is kept but its tiles stay as they were.
      ASSERT_TRUE(assets.EventLevelTheme);
      // The tiles are all or nothing: two of the three are in the atlas, yet neither reaches the
      // theme. The group holds the parallax template too, but the theme does not get it after the
      // missing tile.
      EXPECT_FALSE(assets.EventLevelTheme->DirtBlockSprite.IsValid());
      EXPECT_FALSE(assets.EventLevelTheme->GrassBlockSprite.IsValid());
      EXPECT_FALSE(assets.EventLevelTheme->ParallaxObject());
    }
    if (c.name == "label without the reminder sprite") {
      // The further steps ran all the same.
      ASSERT_TRUE(assets.EventLevelTheme);
      // The result is already decided as false by the missing reminder, yet the tiles and the
      // remaining popup sprites are still filled in.
      EXPECT_TRUE(assets.EventLevelTheme->SpikeBlockSprite.IsValid());
      EXPECT_TRUE(assets.PopupProgressBarBGSprite.IsValid());
    }
  }
  LiveEventAssets none;
  // No group at all is an ordinary failure: Setup returns false.
  EXPECT_FALSE(none.Setup(nullptr));
}

TEST(LiveEventColors, OnlyAnEnabledEntryOfTheEventGivesColours) {
  yolkrise::SharedAppConfig config;
  // This entry never sets Enabled, so the test rests on a new entry being disabled. The later
  // entries are copies, which is why the order of the assignments matters: each starts with what
  // the one before it has been given.
  yolkrise::LiveEventUIConfig off;
  off.ID = 4;
  off.TitleColor = "#111";
  yolkrise::LiveEventUIConfig on = off;
  on.ID = 5;
  on.Enabled = true;
  on.TitleColor = "#f00,#0f0";
  on.TitleColorMode = 2;
  on.BannerMissionTextColor = "#00f";
  yolkrise::LiveEventUIConfig second = on;
  second.TitleColor = "#999";
  config.LiveEventUI = {off, on, second};

  // ID 4 has an entry, but a disabled one; ID 6 has no entry. Both give an empty optional, so a
  // caller cannot tell the two apart.
  EXPECT_FALSE(LiveEventColorConfig::ForEvent(config, 4));
  EXPECT_FALSE(LiveEventColorConfig::ForEvent(config, 6));
  // Two enabled entries have ID 5. The first one's "#f00,#0f0" comes back and not the second one's
  // "#999", so the order in the configuration decides. The pair of colours is handed over as one
  // unsplit text.
  const std::optional<LiveEventColorConfig> colors = LiveEventColorConfig::ForEvent(config, 5);
  ASSERT_TRUE(colors);
  EXPECT_EQ(colors->TitleColor(), "#f00,#0f0");  // the first entry of the ID
  EXPECT_EQ(colors->TitleColorMode(), 2);
  EXPECT_EQ(colors->BannerMissionTextColor(), "#00f");
}

}  // namespace

// The maker's analytics network against the stand-in backend: which events it keeps, how it
// renames their parameters and names them, and that what it queued offline goes up after a
// restart with each event's own log text.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "services/online/logs/vantrel_analytics_network.hpp"
#include "tests/support/log_upload_world.hpp"

namespace {

namespace fs = std::filesystem;
using vantrel::analytics::AnalyticsEvent;
using vantrel::analytics::VantrelAnalyticsNetwork;
using yolkrise::testing::StandInBackend;

// LogUploadWorld supplies the backend, the folder and the clock. Events pass from Log() into
// queued files, Settle() lets the uploads run, and the tests then compare what arrived with what
// is left on disk.
class MakerNetworkTest : public ::testing::Test {
 protected:
  // Builds the network as the shipped configuration does, on the stand-in or (offline) on a
  // port where nothing listens.
  std::unique_ptr<VantrelAnalyticsNetwork> MakeNetwork(bool online) {
    auto network = std::make_unique<VantrelAnalyticsNetwork>();
    network->SupportedEventCategories = {"Gameplay", "UI"};
    // "item" is renamed to a key that an event may already have, and the empty key is a faulty
    // entry that should be reported and not applied.
    network->KeyReplacements = {{"item", "subtype"}, {"lvl", "level_id"}, {"", "ignored"}};
    // Replaces the address before Init(), so that the network starts out with it.
    if (!online) network->AndroidService.Config = {"127.0.0.1:9", StandInBackend::kAnalyticsLogPath, "http"};
    network->Init();
    return network;
  }
  static void Log(VantrelAnalyticsNetwork& network, const char* name, const char* category,
                  engine::AnalyticsAttributes data = {}) {
    AnalyticsEvent event(name, category, std::move(data));
    network.LogEvent(event, 0.0);
  }
  std::vector<std::string> Logs() const { return m_env.Sent(StandInBackend::kAnalyticsLogPath, "log"); }
  std::size_t QueuedFiles() const {
    // The folder need not exist until something has been queued, so a missing one counts as zero
    // files.
    const fs::path folder = m_env.dir.Path() / "vrLogs";
    if (!fs::exists(folder)) return 0;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  // The fixed clock is what makes startdate=2026-03-14 and starttime=09:00:00 predictable in the
  // log text.
  yolkrise::testing::LogUploadWorld m_env{std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9}};
};

// A state is appended with a capital, so "popup" and "show" give "popup_Show", and it wins over a
// game mode. Without a state, the mode goes in front with each word capitalised, double
// underscores kept: "a__b" and "x" give "A__B_x". A leading "LTV_" is dropped, but "LTV" alone
// stays.
TEST(MakerNetworkName, TheNameFollowsTheStateElseTheGameMode) {
  struct Case {
    const char* name;
    const char* state;
    const char* mode;
    const char* composed;
  };
  for (const Case c : {Case{"LTV_purchase", "", "", "purchase"}, Case{"LTV", "", "", "LTV"},
                       Case{"popup", "show", "", "popup_Show"}, Case{"name", "start", "normal", "name_Start"},
                       Case{"level_end", "", "daily_challenge", "Daily_Challenge_level_end"},
                       Case{"game_start", "", "normal", "Normal_game_start"},
                       Case{"LTV_IAP", "", "live_event_challenge", "Live_Event_Challenge_IAP"},
                       Case{"x", "", "a__b", "A__B_x"}, Case{"", "", "", ""}})
    EXPECT_EQ(VantrelAnalyticsNetwork::ComposedName(c.name, c.state, c.mode), c.composed) << c.name << "/" << c.mode;
}

TEST_F(MakerNetworkTest, KeptEventsAreRenamedAndNamedAndOthersMakeNoFile) {
  // Must exist before the network is made, because the empty key is reported while MakeNetwork()
  // runs.
  engine::LogCapture log;
  auto network = MakeNetwork(true);
  EXPECT_TRUE(log.Contains("empty Key")) << "the replacement with an empty key is named";
  // "Internal" is not among the supported categories, so the event is dropped before it is queued.
  Log(*network, "Secret", "Internal");
  m_env.Settle();
  EXPECT_EQ(QueuedFiles(), 0u);
  EXPECT_TRUE(Logs().empty());

  // "item" turns into "subtype", which is already taken, so both values are joined as
  // "shop[item]coins". The version and device set here try to pass for the network's own fields
  // and must not reach the log.
  engine::AnalyticsAttributes shop;
  shop.Set("subtype", "shop");
  shop.Set("item", "coins");
  shop.Set("version", "0.0.1");
  shop.Set("device", "forged");
  Log(*network, "purchase", "Gameplay", shop);
  engine::AnalyticsAttributes level;
  level.Set("lvl", 3);
  level.Set("game_mode", "daily_challenge");
  Log(*network, "level_end", "Gameplay", level);
  engine::AnalyticsAttributes started;
  // Has both a state and a game mode; the state decides, giving "popup_Start" and no mode in
  // front.
  started.Set("state", "start");
  started.Set("game_mode", "normal");
  Log(*network, "popup", "UI", started);
  m_env.Settle();

  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 3u);
  // rfind with position 0 matches only at the start of the text, so this is a prefix check that
  // also fixes the order of the fields.
  EXPECT_EQ(logs[0].rfind("event_category=Gameplay;;;event_name=purchase;;;subtype=shop[item]coins;;;version=1.4.2;;;device=", 0), 0u)
      << logs[0];
  // The joined value contains "[item]" but not "item=", so this shows that the old key is gone.
  EXPECT_EQ(logs[0].find("item="), std::string::npos);
  EXPECT_EQ(logs[0].find("forged"), std::string::npos);
  EXPECT_NE(logs[0].find(";;;uniqueid=device-1"), std::string::npos);
  EXPECT_NE(logs[0].find(";;;startdate=2026-03-14;;;starttime=09:00:00"), std::string::npos) << logs[0];
  EXPECT_EQ(logs[1].rfind("event_category=Gameplay;;;event_name=Daily_Challenge_level_end;;;", 0), 0u) << logs[1];
  EXPECT_NE(logs[1].find(";;;level_id=3;;;"), std::string::npos) << logs[1];
  EXPECT_EQ(logs[1].find("lvl="), std::string::npos);
  EXPECT_EQ(logs[2].rfind("event_category=UI;;;event_name=popup_Start;;;", 0), 0u) << logs[2];
  EXPECT_EQ(QueuedFiles(), 0u) << "each file goes after its upload";
}

TEST_F(MakerNetworkTest, EventsQueuedOfflineGoUpAfterARestartWithTheirOwnLogText) {
  {
    // The inner scope destroys the offline network before the next one is made, so only the files
    // on disk can carry the events over.
    auto offline = MakeNetwork(false);
    for (int level : {1, 2, 3}) {
      engine::AnalyticsAttributes data;
      data.Set("level_id", level);
      Log(*offline, "game_start", "Gameplay", data);
    }
    m_env.Settle();
    // Failed uploads must leave their files in place, one for each event.
    EXPECT_EQ(QueuedFiles(), 3u);
  }
  // No event is logged on this network; making it is enough to send what was queued.
  auto online = MakeNetwork(true);
  m_env.Settle();
  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 3u);
  // The levels 1, 2 and 3 have to arrive in the order they were logged, each with its own text, so
  // a mixed-up or repeated file would show.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(logs[i].rfind("event_category=Gameplay;;;event_name=game_start;;;level_id=" + std::to_string(i + 1) + ";;;", 0), 0u)
        << logs[i];
  EXPECT_EQ(QueuedFiles(), 0u);
}

}  // namespace

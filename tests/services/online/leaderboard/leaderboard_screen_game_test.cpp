// The leaderboard screen in the running game against the stand-in backend: opened from the
// title by taps, the first visit's name popup, the rows with names, scores and skins, the
// player's pinned row in every period, the error panel and its retry, and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/share_manager.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/threading/thread_pool.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "services/online/leaderboard/forbidden_words_manager_component.hpp"
#include "services/online/leaderboard/leaderboard_manager_component.hpp"
#include "services/online/leaderboard/leaderboard_screen_controller.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/stand_in_leaderboard.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/popups/name_change_popup_controller.hpp"

namespace {

using vantrel::runtime::PrefsWrapper;
using yolkrise::LeaderboardItemUIController;
using yolkrise::LeaderboardScreenController;
using yolkrise::testing::GameSession;
using yolkrise::testing::StandInBackend;
using yolkrise::testing::StandInLeaderboard;

// What a row of the list shows.
struct ShownBoardRow {
  std::string rank, name, score, skin;
  // Compares all four strings, so a whole list can be checked against an expected vector in one
  // EXPECT_EQ, order included.
  bool operator==(const ShownBoardRow&) const = default;
};

// GoogleTest prints a failed comparison through this operator, which it finds by
// argument-dependent lookup because it sits in the same namespace as the struct.
std::ostream& operator<<(std::ostream& out, const ShownBoardRow& row) {
  return out << "{" << row.rank << ", " << row.name << ", " << row.score << ", " << row.skin << "}";
}

// Reads what the row displays rather than the service's data. List rows and the pinned row both go
// through it, so the two can be compared field by field.
ShownBoardRow ShownRowOf(const LeaderboardItemUIController& row) {
  return {row.PlayerRank(), row.PlayerName(), row.PlayerScore(), row.PlayerSkinKey()};
}

// The share screen's side, as far as the leaderboard reaches it.
struct BoardShareRecorder : yolkrise::IShareManager {
  void SetCurrentShareType(yolkrise::ShareType) override {}
  void ConfigureBestScoreShareData(std::int32_t) override {}
  void ConfigureLeaderboardShareData(std::string_view rank, std::string_view score) override {
    // Joins place and score with one space, so place 2 with score 700 is recorded as "2 700". An
    // empty vector means that no share was asked for.
    shared.push_back(std::string(rank) + " " + std::string(score));
  }
  void ConfigureRoomCompleteShareData() override {}
  // The co_return is what makes this a coroutine, as the Routine return type needs; it ends
  // without yielding once.
  engine::Routine SetupUI() override { co_return; }
  void HandleShareUIClosing() override {}
  std::vector<std::string> shared;
};

// Builds the tag by plain concatenation without escaping, so a quote or backslash in the skin key
// or the udid would give malformed JSON.
std::string BoardTag(const std::string& skin, const std::string& udid) {
  return R"({"skinKey":")" + skin + R"(","udid":")" + udid + R"("})";
}

// Options of a run, applied once start-up is through.
struct BoardRunOptions {
  bool checkedBefore = true;  // the first visit's name popup already seen
  // Written into the shared config as it stands, so zero and negative counts reach the screen too.
  std::int32_t maxEntries = 50;
};

// Each test gets its own backend, board, data folder and game session. Request counts are totals
// since the backend was made and include the start-up's daily fetch, which is why the first daily
// fetch a test causes is usually awaited as count 2.
class LeaderboardScreenInTheGame : public ::testing::Test {
 protected:
  // Initialising m_game calls WrittenSettings(), which uses m_backend, m_board's routes and
  // m_data, so those members have to stay declared before m_game. AtStartUp() is handed over as a
  // callback and reads m_options, which is declared first of all.
  explicit LeaderboardScreenInTheGame(BoardRunOptions options = {})
      : m_options(options), m_game([this] { AtStartUp(); }, WrittenSettings()) {}

  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a game
    // that did not reach its scene.
    ASSERT_TRUE(m_game.StepUntilScene("GameScene", 10.0));
    // The start-up's fetch of the day goes first, so what a test scripts is for its own fetches.
    ASSERT_TRUE(m_game.StepUntilTransfersAnswer([&] { return m_backend.RequestCount(StandInLeaderboard::kDailyPath) >= 1; }, 600));
    Settle();
    udid = vantrel::AppInfo::Udid();
    ASSERT_FALSE(udid.empty());
  }

  // The routes have joined the backend by now (members are made in order).
  std::filesystem::path WrittenSettings() {
    // The backend is started before the settings are written, and the returned folder is what the
    // game session is built with.
    m_backend.Start();
    m_backend.WriteSettings(m_data.Path());
    return m_data.Path();
  }
  void AtStartUp() {
    // With the tutorial completed, one level counted as finished and a fixed player name, the
    // tests can go straight to the leaderboard. "Hen" is the name that later expectations look for
    // in the player's own row.
    yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager();
    if (tutorial) tutorial->CompleteTutorial();
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    yolkrise::SaveFileAccessor::SetPlayerName("Hen");
    yolkrise::SaveFileAccessor::SaveChanges();
    // The key is written only when the popup should count as seen; FirstLeaderboardVisit leaves it
    // unwritten so that the popup comes up.
    if (m_options.checkedBefore) PrefsWrapper::SetBool(LeaderboardScreenController::kDidCheckKey, true);
    yolkrise::SharedAppConfig::LocalConfig()->GameConfig.MaxLeaderboardEntries = m_options.maxEntries;
  }

  // Lets go of a reply that is still held when a failed assertion ended the test before its own
  // Release().
  void TearDown() override { m_backend.Release(); }

  // Steps until every transfer under way was answered, its rows were read on the worker
  // threads and delivered, and what they led to was shown.
  void Settle() {
    auto* web = m_game.World().GetSystem<engine::WebRequestSystem>();
    // The 600 frames are a cap, not a check: if transfers are still pending afterwards the loop
    // simply ends, and the caller's expectations have to notice. Without a web request system it
    // is skipped.
    for (int frame = 0; web && web->PendingCount() > 0 && frame < 600; ++frame) {
      web->WaitForTransfers();
      m_game.Step();
    }
    // Has to follow the transfer loop, because the reading jobs start from replies that have
    // already come in.
    DeliverJobs();
    m_game.StepSeconds(1.5);  // the rows' skins come in one a frame
  }
  // The replies' rows are read on the worker threads and handed over on the main thread.
  void DeliverJobs() {
    // Each round first lets the workers finish and then steps the main thread to take the results.
    // Repeating it covers a step that queues further jobs, which one round would leave
    // undelivered.
    for (int round = 0; round < 3; ++round) {
      engine::ThreadPool::Shared().WaitIdle();
      m_game.Step();
    }
  }
  // Steps until the backend had `count` requests of the path, then until they were shown.
  void AnswerFetches(const char* path, std::size_t count) {
    // The count is a total, not an increase, so callers pass the earlier count plus one. A failed
    // ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(m_game.StepUntilTransfersAnswer([&] { return m_backend.RequestCount(path) >= count; }, 600)) << path;
    Settle();
  }

  // Steps until the backend has `count` requests of the path while one held reply runs on;
  // a held reply must have come before it is released, or it stays held.
  void StepUntilArrived(const char* path, std::size_t count) {
    auto* web = m_game.World().GetSystem<engine::WebRequestSystem>();
    // Uses the limited wait instead of the plain one in Settle(), since a held reply does not
    // finish until the test releases it. The frame limit keeps a request that never comes from
    // hanging the run.
    for (int frame = 0; frame < 20000 && m_backend.RequestCount(path) < count; ++frame) {
      web->WaitForTransfers(1);
      m_game.Step();
    }
    // The loop stops at count or more, but this demands exactly count, so a surplus request fails
    // the test as well.
    ASSERT_EQ(m_backend.RequestCount(path), count) << path;
  }

  // An empty path gives the root itself. A missing object throws with its name and root, which
  // GoogleTest reports as a failure of that test instead of a null pointer being followed.
  engine::GameObject& Under(const char* root, const std::string& path) {
    engine::GameObject* top = m_game.World().FindGameObject(root);
    if (!top) throw std::runtime_error(std::string("no ") + root);
    engine::Transform* found = path.empty() ? &top->GetTransform() : top->GetTransform().Find(path);
    if (!found) throw std::runtime_error("no " + path + " under " + root);
    return found->GetGameObject();
  }
  // Looks at the whole parent chain, so an active child of an inactive panel counts as not shown.
  // A root or path that is not found throws instead of giving false.
  bool Shown(const char* root, const std::string& path) { return Under(root, path).ActiveInHierarchy(); }
  void Tap(engine::GameObject& control) {
    // Press and release fall in separate frames, so the UI sees the touch down in one step and
    // lifted in the next, as with a real tap. The position is the control's centre.
    m_game.Input().BeginTouch(0, yolkrise::testing::UiTree::CentreOf(control));
    m_game.Step();
    m_game.Input().EndTouch(0);
    m_game.Step();
  }
  void TapBoard(const std::string& path) { Tap(Under("LeaderboardUI", path)); }
  // Found while shown, and kept: a hidden screen's object is not found by name.
  LeaderboardScreenController& Screen() {
    // The first call must come while the screen is open. After that the kept pointer still works
    // once the screen is hidden, which the check after the back button relies on.
    if (!m_screen) m_screen = Under("LeaderboardUI", "").GetComponent<LeaderboardScreenController>();
    if (!m_screen) throw std::runtime_error("no leaderboard screen");
    return *m_screen;
  }
  void OpenFromTitle() {
    Tap(Under("TitleUI", "Main/Buttons/Leaderboard"));
    m_game.StepSeconds(0.2);
  }
  std::vector<ShownBoardRow> ShownRows() {
    // Slots hold more than what is visible: with a limit of 50 and three scores there are 50 slots
    // and 3 shown rows. Null and inactive ones are skipped and the slot order is kept, so the
    // result reads from the first place down.
    std::vector<ShownBoardRow> rows;
    for (const LeaderboardItemUIController* row : Screen().RankList()->Slots())
      if (row && row->GetGameObject().ActiveInHierarchy()) rows.push_back(ShownRowOf(*row));
    return rows;
  }
  // The pinned row is separate from the slots and can be read while it is hidden, so visibility
  // needs its own check. Both pointers are followed unchecked.
  const LeaderboardItemUIController& PlayerRow() { return *Screen().RankList()->PlayerItem()->Item(); }
  // Three players with well separated scores, 900, 500 and 300, so a test can place the player
  // between or above them. The middle one has no name, which the list shows as "Player".
  void AddOthers() {
    m_board.Add("other-a", "Ana", 900, BoardTag("player.duck", "other-a"));
    m_board.Add("other-b", "", 500, BoardTag("player.penguin", "other-b"));
    m_board.Add("other-c", "Bo", 300, BoardTag("player.owl", "other-c"));
  }
  std::string Upper(std::string text) {
    // Takes each character as unsigned char because std::toupper has undefined behaviour for
    // negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
  }

  BoardRunOptions m_options;
  StandInBackend m_backend;
  StandInLeaderboard m_board{m_backend};
  yolkrise::testing::TempDir m_data;
  // Members are destroyed in reverse order, so the game session goes before the data folder, the
  // board and the backend it works with.
  GameSession m_game;
  LeaderboardScreenController* m_screen = nullptr;
  std::string udid;
};

class FirstLeaderboardVisit : public LeaderboardScreenInTheGame {
 protected:
  // The false leaves the popup's key unset; the limit stays at the usual 50.
  FirstLeaderboardVisit() : LeaderboardScreenInTheGame(BoardRunOptions{false, 50}) {}
};

TEST_F(FirstLeaderboardVisit, AsksForTheNameOverAHiddenListAndFetchesOnceItIsConfirmed) {
  AddOthers();
  // Taken before the screen opens, so the test can tell "no fetch yet" from the start-up's fetch
  // without knowing the exact total.
  const std::size_t before = m_backend.RequestCount(StandInLeaderboard::kDailyPath);
  OpenFromTitle();
  ASSERT_TRUE(Shown("LeaderboardUI", ""));
  EXPECT_FALSE(Screen().RankList()->IsRankListShown());
  auto* popup = m_game.World().FindObjectOfType<yolkrise::NameChangePopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
  m_game.StepSeconds(1.0);
  EXPECT_EQ(m_backend.RequestCount(StandInLeaderboard::kDailyPath), before) << "no fetch before the name";
  // Already set while the popup is still open, so it records that the player was asked, not that a
  // name was confirmed.
  EXPECT_TRUE(PrefsWrapper::GetBool(LeaderboardScreenController::kDidCheckKey));

  auto* field = popup->GetGameObject().GetTransform().Find("Panel/NameField")->GetGameObject().GetComponent<engine::ui::InputField>();
  ASSERT_NE(field, nullptr);
  field->SetText("Wren");
  Tap(popup->GetGameObject().GetTransform().Find("Panel/ConfirmButton")->GetGameObject());
  // Confirming the popup is what starts the fetch: exactly here the total may rise by one, after a
  // full second in which it did not.
  AnswerFetches(StandInLeaderboard::kDailyPath, before + 1);
  EXPECT_TRUE(Screen().RankList()->IsRankListShown());
  EXPECT_FALSE(Screen().IsLoading());
  ASSERT_EQ(ShownRows().size(), 3u);
  EXPECT_EQ(PlayerRow().PlayerName(), "Wren");
  EXPECT_EQ(PlayerRow().PlayerRank(), "500+") << "not on the day's board";
}

TEST_F(LeaderboardScreenInTheGame, RowsShowPlacesNamesScoresAndSkinsWithTheOwnRowInAnyCaseAsThePlayers) {
  AddOthers();
  // The own score is stored under the upper-case identifier with an old name and another skin. The
  // row can only show "Hen" and the current skin if identifiers are matched without regard to case
  // and local data replaces the stored data.
  m_board.Add(Upper(udid), "OldName", 700, BoardTag("player.owl", Upper(udid)));
  m_board.Add("other-d", "Xabcx", 100, BoardTag("player.duck", "other-d"));
  auto* filter = m_game.World().FindObjectOfType<yolkrise::ForbiddenWordsManagerComponent>();
  ASSERT_NE(filter, nullptr);
  // The word "abc" sits inside "Xabcx", so this also covers a forbidden word in the middle of a
  // name.
  filter->Configure({{1, "abc", false}}, {});
  m_backend.Script(StandInLeaderboard::kDailyPath, {200, "", true});  // held: the fetch runs on
  OpenFromTitle();
  // Two counts the start-up's fetch and the one from opening the screen. The loading checks below
  // need the request to have arrived while its reply is still held.
  StepUntilArrived(StandInLeaderboard::kDailyPath, 2);
  EXPECT_TRUE(Screen().IsLoading()) << "the spinner while the fetch runs";
  EXPECT_FALSE(Screen().RankList()->IsRankListShown());
  engine::Transform& spinner = Under("LeaderboardUI", "Spinner").GetTransform();
  // The rotation is read before and after six frames; comparing the absolute difference accepts
  // either direction of turning.
  const float turned = spinner.LocalRotation();
  m_game.Step(6);
  EXPECT_GT(std::abs(spinner.LocalRotation() - turned), 10.0f) << "the spinner turns";
  EXPECT_FALSE(yolkrise::RenderCameraComponent::MainCamera()->GetGameObject().ActiveSelf()) << "the level rests meanwhile";
  m_backend.Release();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  EXPECT_FALSE(Shown("LeaderboardUI", "Spinner"));
  const std::string skin = yolkrise::SaveFileAccessor::CurrentPlayerSkinKey();
  // Sorted by score: 900, 700, 500, 300, 100. Only the first place carries an ending, "1st"; the
  // others are bare numbers.
  const std::vector<ShownBoardRow> expected = {
      {"1st", "Ana", "900", "player.duck"},
      {"2", "Hen", "700", skin},  // the player's own, in another case: the current name and skin
      {"3", "Player", "500", "player.penguin"},  // no name
      {"4", "Bo", "300", "player.owl"},
      {"5", "Player", "100", "player.duck"},  // a forbidden name
  };
  EXPECT_EQ(ShownRows(), expected);
  // The pinned row repeats the player's list row, including the place 2 reached through the
  // case-insensitive match.
  EXPECT_EQ(ShownRowOf(PlayerRow()), (ShownBoardRow{"2", "Hen", "700", skin}));
  EXPECT_TRUE(PlayerRow().GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(Screen().IsLoading());
  EXPECT_FALSE(Screen().IsShowingError());
  for (const LeaderboardItemUIController* row : Screen().RankList()->Slots()) {
    if (!row || !row->GetGameObject().ActiveInHierarchy()) continue;
    SCOPED_TRACE(row->PlayerName());
    EXPECT_TRUE(row->IsSkinShown());
    ASSERT_NE(row->SkinPreview(), nullptr);
    EXPECT_TRUE(row->SkinPreview()->GetImage()->GetSprite()) << "the skin icon loaded";
  }
  // Other players' device identifiers are gone from the rows the screen holds; the own stays.
  const auto* rows = yolkrise::LeaderboardService::GetLeaderboardRankDatas();
  ASSERT_NE(rows, nullptr);
  for (const auto& row : *rows) EXPECT_TRUE(row.UserID.empty() || row.UserID == Upper(udid)) << row.PlayerName;
  // The lookup has to work on these stripped rows, which is why the player's own identifier is
  // kept in them.
  const auto* mine = yolkrise::LeaderboardRankUtility::FindMyRankData(*rows);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->PlayerRankInt(), 2);

  // The share button hands the pinned row's place and score on.
  BoardShareRecorder share;
  // The recorder is a local object registered by pointer, so it is unregistered straight after the
  // tap and before it goes out of scope.
  yolkrise::ShareManager::Register(&share);
  TapBoard("List/PlayerRank/Item/Share");
  yolkrise::ShareManager::Register(nullptr);
  EXPECT_EQ(share.shared, std::vector<std::string>{"2 700"});
  EXPECT_EQ(m_game.log.CountAtLeast(engine::LogLevel::Error), 0);
  EXPECT_EQ(m_game.log.Count("Leaderboard.json"), 0) << "the screen's template builds cleanly";
}

TEST_F(LeaderboardScreenInTheGame, ThePlayerInFirstPlaceGetsTheFirstPlacesWordingOnTheListAndTheBarePlaceWhenPinned) {
  AddOthers();
  // 5000 beats the best other score of 900, which puts the player first. The list words that place
  // as "1st" while the pinned row shows plain "1".
  m_board.Add(udid, "Hen", 5000, BoardTag("player.owl", udid));
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  const std::string skin = yolkrise::SaveFileAccessor::CurrentPlayerSkinKey();
  ASSERT_EQ(ShownRows().size(), 4u);
  EXPECT_EQ(ShownRows().front(), (ShownBoardRow{"1st", "Hen", "5000", skin}));
  EXPECT_EQ(ShownRowOf(PlayerRow()), (ShownBoardRow{"1", "Hen", "5000", skin}));
}

TEST_F(LeaderboardScreenInTheGame, WithoutThePlayerEachPeriodPinsItsOwnUnrankedRowAndTheShownTabDoesNothing) {
  AddOthers();
  // Two different local bests, 40 for the day and 1234 for all time, show which one each period's
  // pinned row uses. The week shows "-" for both place and score.
  PrefsWrapper::SetInt(yolkrise::LeaderboardManagerComponent::kDailyHighScoreKey, 40);
  yolkrise::ScoreUtility::ClassicScore()->SetHighScore(1234);
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  struct Case {
    const char* tab;
    const char* path;
    ShownBoardRow pinned;
  };
  const std::string skin = yolkrise::SaveFileAccessor::CurrentPlayerSkinKey();
  // The day comes last because the screen opens on it: starting with the week makes each first tap
  // a real change of period. The day's pinned row is therefore checked once before the loop and
  // again at its end.
  const Case cases[] = {
      {"Header/Weekly", StandInLeaderboard::kWeeklyPath, {"-", "Hen", "-", skin}},
      {"Header/AllTime", StandInLeaderboard::kAllTimePath, {"500+", "Hen", "1234", skin}},
      {"Header/Daily", StandInLeaderboard::kDailyPath, {"500+", "Hen", "40", skin}},
  };
  EXPECT_EQ(ShownRowOf(PlayerRow()), cases[2].pinned);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const std::size_t before = m_backend.RequestCount(c.path);
    TapBoard(c.tab);
    EXPECT_TRUE(Screen().IsLoading());
    AnswerFetches(c.path, before + 1);
    EXPECT_EQ(ShownRowOf(PlayerRow()), c.pinned);
    EXPECT_EQ(ShownRows().size(), 3u);
    // A fetch from this second tap would push the count past before + 1 or turn the loading state
    // on again.
    TapBoard(c.tab);  // the period shown: nothing
    m_game.StepSeconds(0.5);
    EXPECT_EQ(m_backend.RequestCount(c.path), before + 1);
    EXPECT_FALSE(Screen().IsLoading());
  }
  // Neither placeholder is a plain number, so both give -1 instead of, say, 500 for "500+".
  for (const char* place : {"500+", "-"}) {
    yolkrise::LeaderboardRankData row;
    row.Place = place;
    EXPECT_EQ(row.PlayerRankInt(), -1) << place;
  }
}

TEST_F(LeaderboardScreenInTheGame, ALateReplyOfAPeriodLeftSinceNeitherReplacesTheRowsNorShowsTheErrorPanel) {
  AddOthers();
  struct Case {
    const char* name;
    StandInBackend::Scripted lateDay;
  };
  // Either reply would be visible if it were applied: the first would replace three rows with a
  // single one named "Late", the second would bring up the error panel.
  const Case cases[] = {
      {"rows", {200, "name=Late;;;score=1;;;tag={}", true}},
      {"failure", {500, "down", true}},
  };
  // Expected totals per path. The day starts at 1 for the start-up's fetch; the other two periods
  // have not been asked for yet.
  std::size_t days = 1, weeks = 0, allTimes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_backend.Script(StandInLeaderboard::kDailyPath, c.lateDay);
    if (days == 1) {
      OpenFromTitle();
    } else {
      TapBoard("Header/Daily");
    }
    ++days;
    StepUntilArrived(StandInLeaderboard::kDailyPath, days);
    // The player moves on before the day's answer comes.
    const bool toWeek = days == 2;
    TapBoard(toWeek ? "Header/Weekly" : "Header/AllTime");
    const char* path = toWeek ? StandInLeaderboard::kWeeklyPath : StandInLeaderboard::kAllTimePath;
    const std::size_t asked = toWeek ? ++weeks : ++allTimes;
    StepUntilArrived(path, asked);
    // Does the work of Settle() by hand, because the day's reply is still held and Settle() would
    // keep waiting for it.
    m_game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers(1);
    m_game.Step();
    DeliverJobs();
    m_game.StepSeconds(1.0);
    // The newer period must be on screen before the release; otherwise the same check afterwards
    // could not show that the late reply changed nothing.
    ASSERT_EQ(ShownRows().size(), 3u);
    m_backend.Release();
    Settle();
    EXPECT_EQ(ShownRows().size(), 3u) << "the day's late answer is not the board in view";
    EXPECT_EQ(ShownRows().front().name, "Ana");
    EXPECT_FALSE(Screen().IsShowingError());
  }
}

TEST_F(LeaderboardScreenInTheGame, AFailedFetchShowsTheErrorPanelAndRetryFetchesAgainThenBackReturnsToTheTitle) {
  AddOthers();
  m_backend.Script(StandInLeaderboard::kDailyPath, {500, "down"});
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  EXPECT_TRUE(Screen().IsShowingError());
  EXPECT_FALSE(Screen().IsLoading());
  EXPECT_FALSE(Screen().RankList()->IsRankListShown());

  // The error has to give way to the spinner at once, before any reply; the third daily request is
  // the retry's.
  TapBoard("Error/Retry");
  EXPECT_TRUE(Screen().IsLoading());
  EXPECT_FALSE(Screen().IsShowingError());
  AnswerFetches(StandInLeaderboard::kDailyPath, 3);
  EXPECT_FALSE(Screen().IsShowingError());
  EXPECT_EQ(ShownRows().size(), 3u);

  // While the week loads, the hidden list's share button takes no tap.
  m_backend.Script(StandInLeaderboard::kWeeklyPath, {200, "", true});
  TapBoard("Header/Weekly");
  ASSERT_TRUE(Screen().IsLoading());
  BoardShareRecorder share;
  yolkrise::ShareManager::Register(&share);
  TapBoard("List/PlayerRank/Item/Share");
  yolkrise::ShareManager::Register(nullptr);
  EXPECT_TRUE(share.shared.empty());
  // Releasing before the request has arrived would leave its reply held, so the arrival is awaited
  // first. The AnswerFetches call after it finds the count already reached and mainly lets the
  // rows settle.
  StepUntilArrived(StandInLeaderboard::kWeeklyPath, 1);
  m_backend.Release();
  AnswerFetches(StandInLeaderboard::kWeeklyPath, 1);
  EXPECT_TRUE(Screen().RankList()->IsRankListShown());

  TapBoard("Header/BackButton");
  m_game.StepSeconds(0.5);
  // Goes through the kept pointer, since the closed screen can no longer be looked up by name.
  EXPECT_FALSE(Screen().GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(Shown("TitleUI", "Main/Buttons"));
  EXPECT_TRUE(yolkrise::RenderCameraComponent::MainCamera()->GetGameObject().ActiveSelf()) << "the level in view again";
  EXPECT_FALSE(Screen().IsLoading());
  EXPECT_FALSE(Screen().IsShowingError());
}

TEST_F(LeaderboardScreenInTheGame, AnEmptyBoardShowsTheErrorPanel) {
  // No scores are added, so the fetch itself succeeds with no rows. The screen treats that like a
  // failure and hides the pinned row too.
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  EXPECT_TRUE(Screen().IsShowingError());
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_FALSE(PlayerRow().GetGameObject().ActiveInHierarchy());
}

TEST_F(LeaderboardScreenInTheGame, EachLoadScrollsTheListBackToTheFirstPlace) {
  // Scores run from 1000 down to 993, so the order is unambiguous, and eight rows make the list
  // long enough to scroll.
  for (int i = 0; i < 8; ++i)
    m_board.Add("other-" + std::to_string(i), "Bird " + std::to_string(i), 1000 - i, BoardTag("player.duck", "other"));
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  ASSERT_EQ(ShownRows().size(), 8u);
  auto& list = Under("LeaderboardUI", "List");
  auto* scroll = list.GetComponent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  scroll->ScrollBy({0.0f, 300.0f});
  // Read back from the content because the scroll may stop short of the 300 asked for; anything
  // above 100 is enough to make the return to 0 meaningful.
  const float scrolled = scroll->Content()->AnchoredPosition().y;
  EXPECT_GT(scrolled, 100.0f) << "the lower places scrolled into view";
  TapBoard("Header/Weekly");
  AnswerFetches(StandInLeaderboard::kWeeklyPath, 1);
  EXPECT_EQ(scroll->Content()->AnchoredPosition().y, 0.0f);
  EXPECT_EQ(ShownRows().size(), 8u);
}

class ShortLeaderboard : public LeaderboardScreenInTheGame {
 protected:
  // A limit of 2 is below the three scores that AddOthers() makes, so the list has to be cut.
  ShortLeaderboard() : LeaderboardScreenInTheGame(BoardRunOptions{true, 2}) {}
};

TEST_F(ShortLeaderboard, OnlyTheConfiguredCountOfRowsShowsAndFewerRowsLeaveTheRestHidden) {
  AddOthers();
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  EXPECT_EQ(ShownRows(), (std::vector<ShownBoardRow>{{"1st", "Ana", "900", "player.duck"}, {"2", "Player", "500", "player.penguin"}}));
  // The limit sets the number of slots built, not just how many are filled.
  EXPECT_EQ(Screen().RankList()->Slots().size(), 2u);

  // The week holds one row only: the second row is put away.
  m_board.SetTime(1767225600 + 8 * 86400);
  m_board.Add("other-d", "Dee", 50, BoardTag("player.duck", "other-d"));
  TapBoard("Header/Weekly");
  AnswerFetches(StandInLeaderboard::kWeeklyPath, 1);
  EXPECT_EQ(ShownRows(), (std::vector<ShownBoardRow>{{"1st", "Dee", "50", "player.duck"}}));
}

class UnsetLeaderboardCount : public LeaderboardScreenInTheGame, public ::testing::WithParamInterface<std::int32_t> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
  // used in the constructor.
  UnsetLeaderboardCount() : LeaderboardScreenInTheGame(BoardRunOptions{true, GetParam()}) {}
};

TEST_P(UnsetLeaderboardCount, ShowsFiftyRowsAndSaysSo) {
  AddOthers();
  OpenFromTitle();
  AnswerFetches(StandInLeaderboard::kDailyPath, 2);
  EXPECT_EQ(ShownRows().size(), 3u);
  // A count of 0 or -4 falls back to 50 slots, of which three are filled. The message must appear
  // exactly once and name the configured value, for example "is -4; showing 50 rows".
  EXPECT_EQ(Screen().RankList()->Slots().size(), 50u);
  EXPECT_EQ(m_game.log.Count("Leaderboard: MaxLeaderboardEntries is " + std::to_string(GetParam()) + "; showing 50 rows"), 1);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrLess, UnsetLeaderboardCount, ::testing::Values(0, -4));

}  // namespace

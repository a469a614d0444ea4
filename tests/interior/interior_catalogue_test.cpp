// The interior rooms' catalogue and saved progress through the facade of the running game:
// completion, complete furniture, the current room, the configuration's overrides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/interior_utility.hpp"
#include "tests/interior/interior_session.hpp"

namespace {

using yolkrise::InteriorUtility;
using yolkrise::testing::InteriorSession;

// The catalogue is checked by replacing its rooms with UseRooms, writing saved steps with Progress
// and asking InteriorUtility for the outcome. Completion compares the saved steps of a piece with
// the maximum in the catalogue, so both sides must be set before the question. Asking is not a
// pure read: a known room gets its missing save entries on the way. Tests that depend on the
// save's contents therefore clear it or use room numbers of their own.
class InteriorCatalogue : public ::testing::Test, protected InteriorSession {};

TEST_F(InteriorCatalogue, TheShippedHouseHasThreeRoomsFromTheBottomUpAndStartsInTheFirst) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(InteriorUtility::IsRegistered());
  const auto rooms = InteriorUtility::GetEnabledRoomModelList();
  ASSERT_EQ(rooms.size(), 3u);
  EXPECT_EQ(rooms[0]->RoomID, 1);
  EXPECT_EQ(rooms[2]->RoomID, 3);
  ASSERT_NE(InteriorUtility::GetCurrentHighestUnlockedRoom(), nullptr);
  EXPECT_EQ(InteriorUtility::GetCurrentHighestUnlockedRoom()->RoomID, 1);
  EXPECT_EQ(InteriorUtility::GetRoomLocalizationKey("2"), "interiorrooms.room.kitchen");
  // The whole text has to be a number: "2x" gives no key rather than the kitchen's.
  EXPECT_EQ(InteriorUtility::GetRoomLocalizationKey("2x"), std::nullopt);
}

TEST_F(InteriorCatalogue, CompletionAndTheCompleteCountReadTheSavedStepsAgainstEachMaximum) {
  ASSERT_TRUE(started);
  struct Case {
    const char* name;
    std::vector<yolkrise::InteriorFurnitureModel> furniture;
    std::vector<std::pair<int, int>> saved;  // furniture, progress
    bool complete;
    int completeCount;
  };
  // A room without furniture counts as complete with 0 finished pieces, while a room never visited
  // is incomplete with the same 0. In "half done", piece 1 is at 2 of 2 and piece 2 has no steps,
  // so one piece counts and the room stays open.
  const std::vector<Case> cases = {
      {"no furniture", {}, {}, true, 0},
      {"never visited", {Furniture(1, 2), Furniture(2, 1)}, {}, false, 0},
      {"half done", {Furniture(1, 2), Furniture(2, 1)}, {{1, 2}}, false, 1},
      {"all done", {Furniture(1, 2), Furniture(2, 1)}, {{1, 2}, {2, 1}}, true, 2},
      // A maximum lowered remotely leaves saved steps above it: still complete, still counted.
      {"above the maximum", {Furniture(1, 2), Furniture(2, 1)}, {{1, 5}, {2, 1}}, true, 2},
  };
  int roomId = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new room number per case, starting at 11, keeps the steps saved for one case out of the
    // next.
    ++roomId;
    UseRooms({Room(roomId, c.furniture)});
    for (const auto& [furniture, progress] : c.saved) Progress(roomId, furniture, progress);
    EXPECT_EQ(InteriorUtility::CheckRoomIsComplete(roomId), c.complete);
    EXPECT_EQ(InteriorUtility::CheckRoomFurnitureCompleteCount(roomId), c.completeCount);
  }
}

TEST_F(InteriorCatalogue, AskingAboutARoomCreatesItsEntriesInLookUpOrderButAnUnknownRoomCreatesNone) {
  ASSERT_TRUE(started);
  // Starts from an empty save, so that the entries counted below can only come from the questions
  // asked here.
  Saved().RoomDataList.clear();
  UseRooms({Room(1, {Furniture(7, 2), Furniture(8, 1), Furniture(9, 1)})});
  EXPECT_FALSE(InteriorUtility::CheckRoomIsComplete(1));
  ASSERT_EQ(Saved().RoomDataList.size(), 1u);
  ASSERT_EQ(Saved().RoomDataList[0].FurnitureDataList.size(), 1u);  // the walk stops at the first
  EXPECT_EQ(Saved().RoomDataList[0].FurnitureDataList[0].FurnitureID, 7);
  // The count cannot stop early: it visits 7, 8 and 9, so the list grows from one entry to three
  // although nothing is finished.
  EXPECT_EQ(InteriorUtility::CheckRoomFurnitureCompleteCount(1), 0);
  EXPECT_EQ(Saved().RoomDataList[0].FurnitureDataList.size(), 3u);

  // Room 42 is answered with false and 0, and the save still holds one room: a mistyped number
  // leaves nothing behind in the player's file.
  EXPECT_FALSE(InteriorUtility::CheckRoomIsComplete(42));
  EXPECT_EQ(InteriorUtility::CheckRoomFurnitureCompleteCount(42), 0);
  EXPECT_EQ(Saved().RoomDataList.size(), 1u);
  EXPECT_TRUE(game.log.Contains("room 42, which the catalogue does not hold"));
}

TEST_F(InteriorCatalogue, TheCurrentRoomIsTheFirstEnabledUnfinishedOneElseTheLastEnabledElseNone) {
  ASSERT_TRUE(started);
  struct Case {
    const char* name;
    std::vector<bool> enabled;
    std::vector<bool> finished;
    int current;  // 0: none
  };
  // In the first row room 1 is done and room 2 is skipped as disabled, which leaves room 3. With
  // everything done the last enabled room stays current: 3, or 2 when the third is disabled.
  const std::vector<Case> cases = {
      {"A complete, B disabled, C open", {true, false, true}, {true, false, false}, 3},
      {"all complete", {true, true, true}, {true, true, true}, 3},
      {"last disabled, others complete", {true, true, false}, {true, true, false}, 2},
      {"the first open", {true, true, true}, {false, false, false}, 1},
      {"none enabled", {false, false, false}, {false, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the rooms finished in "all complete" would still be finished in "the first
    // open".
    Saved().RoomDataList.clear();
    std::vector<yolkrise::InteriorRoomModel> rooms;
    for (int i = 0; i < 3; ++i) {
      rooms.push_back(Room(i + 1, {Furniture(1, 1)}, c.enabled[static_cast<std::size_t>(i)]));
      if (c.finished[static_cast<std::size_t>(i)]) Progress(i + 1, 1, 1);
    }
    UseRooms(rooms);
    const yolkrise::InteriorRoomModel* current = InteriorUtility::GetCurrentHighestUnlockedRoom();
    EXPECT_EQ(current ? current->RoomID : 0, c.current);
  }
}

TEST_F(InteriorCatalogue, TheConfigurationOverridesEachRoomWithItsFirstRecordAndRefusesANegativeCost) {
  ASSERT_TRUE(started);
  UseRooms({Room(1, {Furniture(1, 1)}), Room(2, {Furniture(1, 1)}), Room(3, {Furniture(1, 1)})});
  // A copy, so the records added here reach the manager without changing the shared configuration.
  yolkrise::SharedAppConfig config = *yolkrise::SharedAppConfig::LocalConfig();
  // Room 1 has two records and only the first counts. Room 2 has a price of -5, and room 9 is not
  // in the catalogue, so its record changes nothing.
  config.InteriorRoomsConfig = {{1, false, "first.one", 70}, {1, true, "second.one", 90}, {2, true, "paid", -5}, {9, true, "none", 1}};
  manager->ApplyRoomConfigs(config);
  const yolkrise::InteriorRoomModel* first = InteriorUtility::GetRoomModelWithID(1);
  EXPECT_FALSE(first->IsEnabled);
  EXPECT_EQ(first->LocalizationKey, "first.one");
  EXPECT_EQ(first->FurnitureUpgradeCost, 70);
  // Only the price is refused: it stays at the 50 the room came with, while the key "paid" from
  // the same record is taken.
  EXPECT_EQ(InteriorUtility::GetRoomModelWithID(2)->FurnitureUpgradeCost, 50);
  EXPECT_EQ(InteriorUtility::GetRoomModelWithID(2)->LocalizationKey, "paid");
  EXPECT_TRUE(game.log.Contains("would pay for building"));
  EXPECT_EQ(InteriorUtility::GetRoomModelWithID(3)->LocalizationKey, "room.3");
  // The first record switched room 1 off, which leaves rooms 2 and 3 enabled and makes 2 the
  // current one.
  EXPECT_EQ(InteriorUtility::GetEnabledRoomModelList().size(), 2u);
  EXPECT_EQ(InteriorUtility::GetCurrentHighestUnlockedRoom()->RoomID, 2);
}

}  // namespace

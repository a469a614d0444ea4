// What the level load asks of the later subsystems: the house skin of the level start, and
// cloud messaging once the player has come far enough.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/facades/cloud_messaging.hpp"
#include "core/facades/remote_skins_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "tests/gameplay/flow/flow_level_objects.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/flow_world.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PlayerDeathFlow;
using yolkrise::GameType;

class LevelLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    strip.Ground(-10.0f, 100.0f);
    strip.StartUp({0.0f, 0.46f});
    level = strip.World().FindGameObject("Level")->GetComponent<yolkrise::LevelBaseScript>();
  }
  // The scene hands its level over again, as the next scene's first frame does.
  void LoadLevel() {
    GameFlowManager::HandleLevelLoaded(*level);
    strip.Step();
  }

  yolkrise::testing::BirdStrip strip;
  yolkrise::LevelBaseScript* level = nullptr;
};

struct HouseCase {
  GameType type;
  std::int32_t savedCheckpoint;
  const char* house;
};

TEST_F(LevelLoad, AsksForTheHouseOfTheLevelStartFromTheBeginningOrFromACheckpoint) {
  const HouseCase cases[] = {
      {GameType::Normal, 2, GameFlowManager::kCheckpointHouseSkin},
      {GameType::Normal, 0, GameFlowManager::kProgressingHouseSkin},
      {GameType::Normal, 1, GameFlowManager::kCheckpointHouseSkin},
      // A challenge starts from its beginning whatever the classic level saved.
      {GameType::DailyChallenge, 2, GameFlowManager::kProgressingHouseSkin},
      {GameType::LiveEventChallenge, 1, GameFlowManager::kProgressingHouseSkin},
      {GameType::MiniGame, 1, GameFlowManager::kCheckpointHouseSkin},
  };
  const yolkrise::GameplayManagerComponent* gameplay = yolkrise::GameplayManagerComponent::Instance();
  ASSERT_NE(gameplay, nullptr);
  // The first load of a fresh save starts the level from its beginning.
  EXPECT_EQ(gameplay->CurrentHouseSkinKey(), std::optional<std::string>(GameFlowManager::kProgressingHouseSkin));
  for (const HouseCase& c : cases) {
    SCOPED_TRACE(std::string(c.house) + " " + std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.savedCheckpoint));
    GameFlowManager::SetGameType(c.type);
    yolkrise::SaveFileAccessor::SetCurrentLevelCheckpointIndex(c.savedCheckpoint);
    LoadLevel();
    EXPECT_EQ(gameplay->CurrentHouseSkinKey(), std::optional<std::string>(c.house));
  }
}

struct CloudMessagingCount : vantrel::analytics::ICloudMessaging {
  int initialised = 0;
  void InitializeCloudMessaging() override { ++initialised; }
};

TEST(LevelLoads, InitialiseCloudMessagingFromTheThirdClassicLevelOn) {
  CloudMessagingCount network;
  vantrel::analytics::CloudMessaging::Register(&network);
  yolkrise::testing::FlowWorld flow(yolkrise::testing::flow_level::kGround);
  flow.StartUp();  // the first level load, at level 1
  EXPECT_EQ(network.initialised, 0);
  const int expected[] = {0, 1, 2};  // after the reloads at levels 2, 3 and 4
  for (int level = 2; level <= 4; ++level) {
    SCOPED_TRACE(level);
    yolkrise::LevelProgressionService::SetCurrentClassicLevel(level);
    ASSERT_EQ(yolkrise::LevelProgressionService::CurrentClassicLevel(), level);
    PlayerDeathFlow::RestartLevel();
    ASSERT_TRUE(flow.WaitForLevelLoads(level));
    EXPECT_EQ(network.initialised, expected[level - 2]);
  }
  vantrel::analytics::CloudMessaging::Register(nullptr);
}

}  // namespace

namespace {

struct RemoteSkinsCount : yolkrise::IRemoteSkinsManager {
  int refreshes = 0;
  void RefreshRemoteSkins() override { ++refreshes; }
  void FetchRemoteSkinAssets() override {}
  bool DidLoadRemoteSkins() const override { return false; }
  std::shared_ptr<vantrel::assets::IAssetGroup> RemoteSkinListAsset() const override { return nullptr; }
};

// The level-begin chain asks for the remote skins once per level start, a frame after the
// level has loaded (no interstitial was asked for here).
TEST_F(LevelLoad, TheLevelBeginChainRefreshesTheRemoteSkinsOncePerLevelStart) {
  RemoteSkinsCount remote;
  yolkrise::RemoteSkinsUtility::Register(&remote);
  GameFlowManager::HandleLevelLoaded(*level);
  EXPECT_EQ(remote.refreshes, 0);
  strip.Step(3);
  EXPECT_EQ(remote.refreshes, 1);
  LoadLevel();
  strip.Step(3);
  EXPECT_EQ(remote.refreshes, 2);
}

}  // namespace

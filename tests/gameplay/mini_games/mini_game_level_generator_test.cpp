/*
 * Checks the text a mini-game level is generated from: the database's fixed piece list for that
 * level order, or a run of names drawn from a piece library. The fixture fills a level database
 * and a library holding a single name, so even the random results can be compared exactly. Each
 * case sets the piece count on the shared generator before asking it for a level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/mini_games/mini_game_level_generator.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::LevelInfo;
using yolkrise::MiniGameLevelGenerator;

LevelInfo Level(int order, std::string pieces) {
  LevelInfo level;
  level.LevelID = order;
  level.LevelOrder = order;
  level.LevelPieces = std::move(pieces);
  level.IsEnabled = true;
  return level;
}

class MiniGameLevels : public ::testing::Test {
 protected:
  MiniGameLevels() {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the library is loaded from it.
    std::ofstream(m_assets.Path() / "MiniGameLibrary.json") << R"({"LevelPieceNames": ["M1"]})";
    engine::Paths::SetStreamingAssetsPath(m_assets.Path());
    engine::Resources::Clear();
    auto& database = m_world.CreateGameObject("LevelDatabase").AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>();
    // Order 5 sits second in the list on purpose of the lookup: a search by position would find
    // "S5" for it instead of "random".
    database.Initialize({Level(1, "S1:S2"), Level(5, "random"), Level(2, "S3"), Level(3, "S4"), Level(4, "S5")});
    m_generator = &m_world.CreateGameObject("Generator").AddComponent<MiniGameLevelGenerator>();
    m_generator->_MiniGamePieceLibrary = engine::AssetRef<yolkrise::LevelPieceLibrary>("MiniGameLibrary");
  }
  ~MiniGameLevels() override {
    // The service is static and the database component belongs to m_world, so the link is cut
    // before that member is destroyed.
    yolkrise::LevelInfoService::Register(nullptr);
    engine::Resources::Clear();
    engine::Paths::Reset();
  }

  yolkrise::testing::TempDir m_assets;
  engine::World m_world;
  MiniGameLevelGenerator* m_generator = nullptr;
};

TEST_F(MiniGameLevels, FixedListsOrRandomLibraryPieces) {
  struct Case {
    int order;
    bool allFinished;
    int count;
    const char* text;
  };
  // A fixed list ignores the count: order 1 asks for 10 pieces and still gives its two. A random
  // level repeats the count, so 3 gives "M1:M1:M1" and 0 gives an empty text without a separator.
  const std::vector<Case> cases = {
      {1, false, 10, "S1:S2"},
      {5, false, 3, "M1:M1:M1"},
      {5, false, 10, "M1:M1:M1:M1:M1:M1:M1:M1:M1:M1"},
      {1, true, 2, "M1:M1"},  // once every level is finished, every mini-game is random
      {9, false, 2, "M1:M1"},  // an order the database does not hold
      {5, false, 0, ""},
  };
  for (const Case& c : cases) {
    m_generator->LevelPieceCount = c.count;
    EXPECT_EQ(m_generator->GenerateLevelForMiniGame(c.order, c.allFinished), c.text) << "level " << c.order;
  }
}

}  // namespace

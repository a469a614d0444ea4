// The online services' templates build with every link resolved and no problem logged, among
// the components of every layer.
#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/resources.hpp"
#include "tests/support/game_session.hpp"

namespace {

TEST(OnlinePrefabs, TheShareCardAndPopupsBuildCleanly) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
  for (const char* path : {"Prefabs/Share/ShareCard", "Prefabs/Popups/CommunityPage", "Prefabs/Popups/PreRegistrationReward"}) {
    SCOPED_TRACE(path);
    game.log.Clear();
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    ASSERT_NE(prefab, nullptr);
    EXPECT_NE(engine::Instantiate(*prefab), nullptr);
    EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0);
  }
}

}  // namespace

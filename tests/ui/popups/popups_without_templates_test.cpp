// Popups the game asks for between levels, each taken out of the game's data in turn: the
// request ends as not shown, nothing waits for it, and the levels go on past the tenth (where
// the rooms' opt-in popup, which the game has no data for, is first asked for). Without the
// skin popup the post-game chain goes on past its skin step at every won level (with it, the
// bot's back key closes the popup, which ends the chain on purpose).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/runtime/chain_handler.hpp"
#include "debug/autoplay/autoplay_bot.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Stands in the step after the skin step and counts the chains that reached it.
struct CountingStep final : vantrel::runtime::ChainHandler {
  explicit CountingStep(int& reached) : m_reached(reached) {}
  engine::Routine Handle() override {
    ++m_reached;
    CompleteAndHandleNext();
    co_return;
  }
  int& m_reached;
};

TEST(PopupsWithoutTemplates, EachOneAskedForEndsAsNotShownAndTheBotPlaysOnPastTheTenthLevel) {
  const struct {
    std::string name;
    bool chainPassesTheSkinStep;
  } cases[] = {{"SkinUnlock", true}, {"SlotMachine", false}, {"LimitedRVSkin", false}, {"RateMe", false}};
  for (const auto& [name, chainPassesTheSkinStep] : cases) {
    SCOPED_TRACE(name);
    const yolkrise::testing::TempDir assets;
    fs::copy(fs::path(YOLKRISE_SOURCE_DIR) / "assets", assets.Path(), fs::copy_options::recursive);
    const std::string link = "Data/UIPopup/UIPopupLink_" + name;
    ASSERT_TRUE(fs::remove(assets.Path() / (link + ".json")));
    const yolkrise::testing::ScopedResourcesRoot root(assets.Path());
    yolkrise::testing::GameSession game;
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    engine::GameObject& bot = game.World().CreateGameObject("AutoplayBot");
    game.World().DontDestroyOnLoad(bot);
    bot.AddComponent<yolkrise::AutoplayBot>().SetSeed(3);
    int afterTheSkinStep = 0;
    yolkrise::PostGameChainSteps::Install(yolkrise::PostGameStep::LiveEventFreeGameOfferHandler,
                                          [&](bool) { return std::make_shared<CountingStep>(afterTheSkinStep); });
    EXPECT_TRUE(game.StepUntil([] { return yolkrise::LevelProgressionService::TotalLevelsFinished() >= 12; }, 900.0))
        << yolkrise::LevelProgressionService::TotalLevelsFinished() << " levels finished";
    if (chainPassesTheSkinStep) {
      EXPECT_GE(afterTheSkinStep, 10) << "the chain stopped at the skin step";
    }
    EXPECT_EQ(game.log.Count("Popup \"" + name + "\": no link asset at " + link + "; it is not shown."), 1) << "asked for";
  }
}

}  // namespace

// The game as it runs headless: fever mode swaps the music and hands it back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/facades/sound_service.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_audio_backend.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "tests/support/game_session.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

TEST(FeverMusic, TheFeverTrackPlaysThroughThenTheMainMusicComesBack) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto& backend = dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Of(game.World()).Backend());
  ASSERT_NE(yolkrise::SoundService::Manager(), nullptr) << "the start scene's sound manager";
  const std::size_t before = backend.Journal().size();
  ASSERT_GE(before, 1u);
  EXPECT_EQ(backend.Journal().front(), "play BGM_MainGameMusic");

  yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
  ASSERT_TRUE(yolkrise::FeverModeUtility::IsFeverModeActive());
  ASSERT_TRUE(game.StepUntil([] { return !yolkrise::FeverModeUtility::IsFeverModeActive(); }, 30.0));
  const std::vector<std::string> during(backend.Journal().begin() + static_cast<long>(before), backend.Journal().end());
  EXPECT_EQ(during, (std::vector<std::string>{"play BGM_ShootyModeMusic"})) << "the fever track still plays";

  // The twelve-second track ends, and the main music fades back in.
  ASSERT_TRUE(game.StepUntil([&] { return backend.Journal().back() == "play BGM_MainGameMusic"; }, 15.0));
  const std::vector<std::string> after(backend.Journal().begin() + static_cast<long>(before), backend.Journal().end());
  EXPECT_EQ(after, (std::vector<std::string>{"play BGM_ShootyModeMusic", "play BGM_MainGameMusic"}));
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0);
  yolkrise::Localiser::Reset();  // the start scene's language stays with the process otherwise
}

}  // namespace

// Sources on the silent backend, stepped on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_audio_backend.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

class AudioSources : public ::testing::Test {
 protected:
  // Adding one half before the cast rounds to the nearest whole frame, so Step(11.9) runs 714
  // steps even if the product lands just under 714.
  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Step(1.0 / 60.0);
  }
  // Each call makes a new object, even under a name already used, so a source never inherits
  // playback from an earlier one.
  engine::AudioSource& Source(const char* name, bool loop) {
    auto& source = world.CreateGameObject(name).AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    return source;
  }
  // The cast is to a reference, so a world running on some other backend throws std::bad_cast here
  // instead of handing back a null pointer.
  engine::SilentAudioBackend& Backend() {
    return dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Of(world).Backend());
  }
  static engine::AudioClipPtr Clip(const char* name) {
    return engine::AudioClip::Load(engine::Paths::StreamingAssetsPath() / "Audio" / (std::string(name) + ".wav"));
  }

  engine::World world;
};

TEST_F(AudioSources, ATrackThatDoesNotLoopEndsAfterItsLengthAndALoopGoesOn) {
  const auto fever = Clip("BGM_ShootyModeMusic");
  const auto main = Clip("BGM_MainGameMusic");
  ASSERT_TRUE(fever->IsReadable());
  EXPECT_NEAR(fever->Length(), 12.0, 0.01);
  EXPECT_NEAR(main->Length(), 4.0, 0.01);
  engine::AudioSource& once = Source("Once", false);
  engine::AudioSource& looped = Source("Looped", true);
  once.SetClip(fever);
  looped.SetClip(main);
  once.Play();
  looped.Play();  // two music sources at once, each on its own channel
  Step(11.9);
  EXPECT_TRUE(once.IsPlaying());
  // The total is now 12.1 seconds, a tenth past the end of the 12-second clip. The 4-second loop
  // is by then in its fourth pass, yet the journal below holds one play entry for it: starting
  // over adds none.
  Step(0.2);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_EQ(Backend().Journal(), (std::vector<std::string>{"play BGM_ShootyModeMusic", "play BGM_MainGameMusic"}));
}

TEST_F(AudioSources, APausedTrackHoldsItsPlaceAndReadsAsPausedNotPlaying) {
  engine::AudioSource& source = Source("Music", false);
  source.SetClip(Clip("BGM_MainGameMusic"));
  source.Play();
  Step(1.0);
  source.Pause();
  Step(10.0);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  source.UnPause();
  // One second before the pause and 2.9 after it make 3.9 of the clip's 4 seconds, so it still
  // plays. Had the ten paused seconds counted, it would have ended long ago. The next 0.2 takes it
  // to 4.1.
  Step(2.9);
  EXPECT_TRUE(source.IsPlaying());
  Step(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioSources, AOneShotLeavesTheSourcesOwnTrackPlaying) {
  engine::AudioSource& source = Source("Music", true);
  source.SetClip(Clip("BGM_MainGameMusic"));
  source.Play();
  source.PlayOneShot(Clip("SFX_InGame_Coin"), 0.5f);
  Step(0.5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Clip()->Name(), "BGM_MainGameMusic");
  EXPECT_EQ(Backend().Journal().back(), "once SFX_InGame_Coin");
}

TEST_F(AudioSources, AClipThatCannotBeReadIsLoggedWithItsFileAndPlaysNothing) {
  yolkrise::testing::TempDir dir;
  const auto broken = dir.Path() / "broken.wav";
  // The unnamed stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(broken) << "not a wave";
  engine::LogCapture log;
  // The two files fail differently, one by its content and one by being absent, and both must
  // still give a clip object that can be asked and assigned.
  for (const auto& file : {broken, dir.Path() / "missing.wav"}) {
    const auto clip = engine::AudioClip::Load(file);
    EXPECT_FALSE(clip->IsReadable());
    EXPECT_TRUE(log.Contains(file.string())) << file;
    engine::AudioSource& source = Source("Source", false);
    source.SetClip(clip);
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_TRUE(Backend().Journal().empty());
}

}  // namespace

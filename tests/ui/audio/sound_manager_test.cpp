// The sound manager with the shipped sound database, on the silent backend and the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/sound_service.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_audio_backend.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "tests/support/set_field.hpp"
#include "ui/audio/sound_manager_component.hpp"

namespace {

using yolkrise::SoundService;
using yolkrise::testing::SetField;

// Drives a sound manager through the SoundService facade and judges it by the state of its music
// source and by the journal of the silent backend. The constructor builds the manager and its two
// sources, Start() launches its initialise routine, and from then on the tests speak to the
// facade. Time passes only in Step(), so a check made without a step in between is about an
// immediate effect. Journal entries tell a clip that was started again from one that simply went
// on.
class SoundManager : public ::testing::Test {
 protected:
  SoundManager() {
    vantrel::runtime::LogUtility::SetLogEnabled(true);
    engine::GameObject& object = world.CreateGameObject("Sound");
    manager = &object.AddComponent<yolkrise::SoundManagerComponent>();
    // The fields are set by name and the result is checked, so a source that could not be assigned
    // is reported here.
    EXPECT_TRUE(SetField(*manager, "BGMSource", engine::Ref<yolkrise::AudioSourceComponent>(&Source("BGM", object))));
    EXPECT_TRUE(SetField(*manager, "SFXSource", engine::Ref<yolkrise::AudioSourceComponent>(&Source("SFX", object))));
  }
  ~SoundManager() override {
    // The world quits while logging still has the test's setting; only then does the earlier
    // setting return.
    world.Quit();
    vantrel::runtime::LogUtility::SetLogEnabled(logWas);
  }

  // The engine's AudioSource goes on first, so it is already on the object when the wrapper
  // component is added.
  yolkrise::AudioSourceComponent& Source(const char* name, engine::GameObject& parent) {
    engine::GameObject& child = world.CreateGameObject(name, &parent.GetTransform());
    child.AddComponent<engine::AudioSource>();
    return child.AddComponent<yolkrise::AudioSourceComponent>();
  }
  // No frame follows: the tests use the facade straight afterwards, so registering and starting
  // the music must happen before the routine first waits.
  void Start() { manager->StartRoutine(manager->InitialiseComponent()); }
  void Step(double seconds) {
    // Adding a half rounds to whole frames instead of cutting off: 0.07 s is 4.2 frames and runs
    // 4, while 0.40 s cannot drop to 23 through a floating-point error.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Step(1.0 / 60.0);
  }
  yolkrise::AudioSourceComponent& Music() const { return *manager->BGMSource(); }
  const std::vector<std::string>& Journal() {
    // A cast on a reference throws if another backend is in use. The result is the live journal,
    // so a test that compares sizes has to copy the size first.
    return dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Of(world).Backend()).Journal();
  }

  // Initialised before the constructor body runs, so it holds the setting from before logging was
  // switched on.
  const bool logWas = vantrel::runtime::LogUtility::LogEnabled();
  engine::World world;
  yolkrise::SoundManagerComponent* manager = nullptr;
};

TEST_F(SoundManager, StartsTheMainMusicFadingInAtOneVolumeUnitPerFadeTime) {
  Start();
  ASSERT_EQ(SoundService::Manager(), manager);
  EXPECT_TRUE(SoundService::ContainsKey("SFX_InGame_EggSpawn3"));
  EXPECT_FALSE(SoundService::ContainsKey("SFX_InGame_EggSpawn4"));
  EXPECT_EQ(Music().ClipName(), "BGM_MainGameMusic");
  EXPECT_TRUE(Music().IsLooping());
  SoundService::FadeInBGM("BGM_MainGameMusic", 1.0f, true, 0.45f);  // goes on from where the first fade is
  // With a fade time of 1 s the volume rises by 1/60 a frame: 24 frames give about 0.40, and the 4
  // frames after them pass 0.45.
  Step(0.40);
  EXPECT_LT(Music().Volume(), 0.45f);
  Step(0.07);
  EXPECT_GE(Music().Volume(), 0.45f - 1e-4f);
  // The last step may overshoot the end volume by at most one frame's rise.
  EXPECT_LE(Music().Volume(), 0.45f + 1.0f / 60.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"play BGM_MainGameMusic"})) << "never restarted";
}

TEST_F(SoundManager, AFadeTimeOfZeroOrLessSetsTheEndVolumeAtOnce) {
  Start();
  for (const float fade : {0.0f, -1.0f}) {
    SoundService::FadeInBGM("BGM_MainGameMusic", fade, true, 0.3f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.3f) << fade;
    SoundService::PlayBGMWithFadeTransition("BGM_ShootyModeMusic", fade, false, 0.2f);
    EXPECT_EQ(Music().ClipName(), "BGM_ShootyModeMusic") << fade;
    EXPECT_FLOAT_EQ(Music().Volume(), 0.2f) << fade;
    // Puts back another clip and volume, so the round with -1 cannot pass on what the round with 0
    // left behind.
    SoundService::PlayBGM("BGM_MainGameMusic", true, 0.45f);
  }
}

TEST_F(SoundManager, SoundsOfTheWrongKindAreLoggedAndNotPlayed) {
  Start();
  engine::LogCapture log;
  SoundService::PlaySFX("BGM_MainGameMusic", 1.0f);
  EXPECT_TRUE(log.Contains("Audio is not an SFX!"));
  SoundService::PlayBGM("SFX_InGame_Coin", false, 1.0f);
  EXPECT_TRUE(log.Contains("Audio is not a BGM!"));
  SoundService::PlaySFX("SFX_InGame_Nothing", 1.0f);
  // The count covers the whole capture, so the two wrong-kind calls above did not log this message
  // either.
  EXPECT_EQ(log.Count("Error! Sound not found!"), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"play BGM_MainGameMusic"}));
  SoundService::PlaySFX("SFX_InGame_Coin", 1.0f);
  EXPECT_EQ(Journal().back(), "once SFX_InGame_Coin");
  SoundService::EnableSFX(false);
  SoundService::PlaySFX("SFX_InGame_Death", 1.0f);
  EXPECT_EQ(Journal().back(), "once SFX_InGame_Coin");
}

TEST_F(SoundManager, WithMusicOffTheThreeMusicPlaysChangeNothing) {
  Start();
  SoundService::EnableBGM(false);
  EXPECT_FALSE(Music().IsPlaying());
  SoundService::PlayBGM("BGM_ShootyModeMusic", false, 1.0f);
  SoundService::FadeInBGM("BGM_ShootyModeMusic", 0.5f, false, 1.0f);
  SoundService::PlayBGMWithFadeTransition("BGM_ShootyModeMusic", 0.5f, false, 1.0f);
  // Four times the fade time, enough for a delayed switch or fade to show itself.
  Step(2.0);
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_EQ(Music().ClipName(), "BGM_MainGameMusic");
  // Switching music on plays the clip the source holds.
  SoundService::EnableBGM(true);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().ClipName(), "BGM_MainGameMusic");
}

TEST_F(SoundManager, WaitingForTheMusicCallsBackWhenTheFeverTrackEndsNeverForTheLoopNorWhilePaused) {
  Start();
  int called = 0;
  SoundService::WaitForBGMToFinish([&] { ++called; });
  Step(20.0);
  EXPECT_EQ(called, 0) << "the main music loops";

  SoundService::PlayBGMWithFadeTransition("BGM_ShootyModeMusic", 0.5f, false, 0.45f);
  Step(1.5);
  ASSERT_EQ(Music().ClipName(), "BGM_ShootyModeMusic");
  // Both waits raise the same counter, so the final count of 1 also shows that the wait made
  // during the looping music did not fire as well.
  SoundService::WaitForBGMToFinish([&] { ++called; });
  SoundService::PauseBGM();  // an advert
  Step(30.0);
  EXPECT_EQ(called, 0) << "a paused track has not finished";
  SoundService::UnpauseBGM();
  // The track ends between 10 and 12 s after the pause is lifted; the 30 s spent paused would have
  // covered that if they counted.
  Step(10.0);
  EXPECT_EQ(called, 0);
  Step(2.0);
  EXPECT_EQ(called, 1);
  Step(5.0);
  EXPECT_EQ(called, 1);
}

TEST_F(SoundManager, ANewMusicOperationStopsTheRunningOneSoTheFeverTrackNeverComesBack) {
  Start();
  Step(1.0);
  // Fever starts and ends during its transition: the main music fades in from where the
  // fade-out had got to, and the interrupted transition never switches to the fever track.
  SoundService::PlayBGMWithFadeTransition("BGM_ShootyModeMusic", 0.5f, false, 0.45f);
  Step(0.25);
  const float midFade = Music().Volume();
  EXPECT_GT(midFade, 0.0f);
  EXPECT_LT(midFade, 0.45f);
  SoundService::FadeInBGM("BGM_MainGameMusic", 0.5f, true, 0.45f);
  std::vector<float> volumes;
  for (int i = 0; i < 60; ++i) {
    Step(1.0 / 60.0);
    volumes.push_back(Music().Volume());
  }
  // Equal neighbours count as sorted, so the level stretch at the end volume passes, while a
  // fade-out still running would pull some frame below the one before.
  EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end())) << "no see-saw";
  EXPECT_GE(volumes.front(), midFade);
  // Leaves the interrupted transition time to switch clips, had it survived.
  Step(5.0);
  EXPECT_EQ(Music().ClipName(), "BGM_MainGameMusic");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"play BGM_MainGameMusic"}));

  // A level load during the transition brings the main music back at once.
  SoundService::PlayBGMWithFadeTransition("BGM_ShootyModeMusic", 0.5f, false, 0.45f);
  Step(0.25);
  SoundService::ResetBGMToMainBGM(0.45f);
  Step(3.0);
  EXPECT_EQ(Music().ClipName(), "BGM_MainGameMusic");
  EXPECT_FLOAT_EQ(Music().Volume(), 0.45f);
  // While the main music plays, a reset leaves it untouched.
  const auto plays = Journal().size();
  // Asks for a volume other than the current one, so that an unchanged 0.45 proves the call did
  // nothing.
  SoundService::ResetBGMToMainBGM(0.3f);
  EXPECT_EQ(Journal().size(), plays);
  EXPECT_FLOAT_EQ(Music().Volume(), 0.45f);
}

}  // namespace

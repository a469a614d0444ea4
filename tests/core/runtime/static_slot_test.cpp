/*
 * Checks that static state held in slots goes back to its first value between tests, without a
 * hand-kept list of what to reset. A slot joins the registry when it is first written, and a reset
 * walks that registry. The first test drives the registry directly; the others go through the test
 * support's reset, first with a facade declared here and then with the core's own facades. Slots
 * are process-wide, so the tests that follow in the same process depend on this.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/leaderboard_rank_utility.hpp"
#include "core/facades/mini_game_launch.hpp"
#include "core/facades/skin_unlock_notifier.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/facades/sound_service.hpp"
#include "core/runtime/static_slot.hpp"
#include "core/runtime/static_state.hpp"
#include "tests/support/process_statics.hpp"

namespace {

using vantrel::runtime::StaticRegistry;
using vantrel::runtime::StaticSlot;
using vantrel::runtime::StaticState;

// A facade as a new one would be written: its slot is named in no reset list.
struct NewFacade {
  static inline StaticSlot<const int*> s_owner;
  static inline StaticSlot<std::function<int()>> s_answer;
  static inline StaticSlot<std::string> s_name{"none"};
  static inline StaticState<std::vector<std::string>> s_collected;
};

TEST(StaticSlot, JoinsTheRegistryOnItsFirstWriteAndResetsToItsFirstValue) {
  static StaticSlot<int> level{7};
  // Counted relative to what is already there, because other slots in the process may have been
  // written before this test.
  const std::size_t listed = StaticRegistry::Count();
  EXPECT_EQ(level, 7);
  EXPECT_EQ(StaticRegistry::Count(), listed) << "a slot never written is not listed";
  level = 9;
  level = 11;
  EXPECT_EQ(level.Get(), 11);
  EXPECT_EQ(StaticRegistry::Count(), listed + 1) << "listed once, however often written";
  // The value goes from 7 through 9 to 11 and back to 7: the reset restores the constructor's
  // value, not zero.
  StaticRegistry::ResetAll();
  EXPECT_EQ(level, 7);
}

TEST(StaticSlot, TheTestsResetASlotThatNoListNames) {
  const int owner = 1;
  // Points at a local, so the reset below must clear it before the test returns.
  NewFacade::s_owner = &owner;
  NewFacade::s_answer = [] { return 3; };
  NewFacade::s_name = "installed";
  // Get() hands out the list for change in place, so nothing is ever assigned. The reset has to
  // cover this route as well.
  NewFacade::s_collected.Get().push_back("skin");
  yolkrise::testing::ResetProcessStatics();
  EXPECT_EQ(NewFacade::s_owner.Get(), nullptr);
  EXPECT_FALSE(NewFacade::s_answer.Get()) << "an installed answer is uninstalled";
  EXPECT_EQ(NewFacade::s_name.Get(), "none") << "a text goes back to its first value";
  EXPECT_TRUE(NewFacade::s_collected.Get().empty()) << "a list is emptied though never assigned";
}

TEST(StaticSlot, TheTestsUninstallTheOwnersOfTheCoresFacades) {
  struct Sounds : yolkrise::ISoundManager {
    // Answers true for any key, so the true result before the reset shows that the call reached
    // this object, and the false one after it that no owner is left.
    bool ContainsKey(std::string_view /*key*/) const override { return true; }
    void PlaySFX(std::string_view /*key*/, float /*volume*/) override {}
    void ResetBGMToMainBGM(float /*volume*/) override {}
  } sounds;
  struct Popup : yolkrise::ISlotMachinePopup {
    void SetupSpinButtonWithState() override {}
  } popup;
  yolkrise::SoundService::Register(&sounds);
  yolkrise::SlotMachineUtility::SetPopup(&popup);
  ASSERT_TRUE(yolkrise::SoundService::ContainsKey("Jump"));
  yolkrise::testing::ResetProcessStatics();
  EXPECT_EQ(yolkrise::SlotMachineUtility::Popup(), nullptr);
  EXPECT_FALSE(yolkrise::SoundService::ContainsKey("Jump"));
}

TEST(StaticSlot, TheTestsForgetTheAnswersAndSubscribersThatLayersInstalled) {
  int raised = 0;
  yolkrise::SkinUnlockNotifier::ChangePlayerNameSkinUnlocked().Add([&raised] { ++raised; });
  yolkrise::MiniGameLaunch::Install([] { return true; });
  yolkrise::LeaderboardRankUtility::SetDeviceUserID("me");
  const std::vector<yolkrise::LeaderboardEntryData> rows{{"me", "1"}};
  // These two checks come first so that the negative results after the reset cannot pass merely
  // because nothing was installed.
  ASSERT_TRUE(yolkrise::MiniGameLaunch::IsMinigameInitialSceneOnNextLaunch());
  ASSERT_NE(yolkrise::LeaderboardRankUtility::FindMyRankData(rows), nullptr);
  yolkrise::testing::ResetProcessStatics();
  // The same event accessor is used after the reset. Raising it must be harmless and must not
  // reach the lambda, so the counter stays at 0.
  yolkrise::SkinUnlockNotifier::ChangePlayerNameSkinUnlocked().Raise();
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(yolkrise::MiniGameLaunch::IsMinigameInitialSceneOnNextLaunch());
  EXPECT_EQ(yolkrise::LeaderboardRankUtility::FindMyRankData(rows), nullptr);
}

}  // namespace

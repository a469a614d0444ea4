#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "core/facades/slot_machine_utility.hpp"
#include "core/facades/sound_service.hpp"
#include "core/runtime/static_slot.hpp"
#include "tests/support/process_statics.hpp"

namespace {

using vantrel::runtime::StaticRegistry;
using vantrel::runtime::StaticSlot;

// A facade as a new one would be written: its slot is named in no reset list.
struct NewFacade {
  static inline StaticSlot<const int*> s_owner;
};

TEST(StaticSlot, JoinsTheRegistryOnItsFirstWriteAndResetsToItsFirstValue) {
  static StaticSlot<int> level{7};
  const std::size_t listed = StaticRegistry::Count();
  EXPECT_EQ(level, 7);
  EXPECT_EQ(StaticRegistry::Count(), listed) << "a slot never written is not listed";
  level = 9;
  level = 11;
  EXPECT_EQ(level.Get(), 11);
  EXPECT_EQ(StaticRegistry::Count(), listed + 1) << "listed once, however often written";
  StaticRegistry::ResetAll();
  EXPECT_EQ(level, 7);
}

TEST(StaticSlot, TheTestsResetASlotThatNoListNames) {
  const int owner = 1;
  NewFacade::s_owner = &owner;
  yolkrise::testing::ResetProcessStatics();
  EXPECT_EQ(NewFacade::s_owner.Get(), nullptr);
}

TEST(StaticSlot, TheTestsUninstallTheOwnersOfTheCoresFacades) {
  struct Sounds : yolkrise::ISoundManager {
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

}  // namespace

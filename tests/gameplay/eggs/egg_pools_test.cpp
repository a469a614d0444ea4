/*
 * Takes eggs straight from EggPoolUtility on a strip of ground with a started bird, and checks
 * which look an egg shows, how it goes back to its pool and which pool serves a skin. A handed-out
 * egg has not loaded its skin yet, so the tests step the world before they read a look. The last
 * two tests register a skin database of their own and then call ChangeEggSkins, in that order, so
 * that the key is looked up in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/eggs/egg_display_controller.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/eggs/ordered_egg_pool_manager_component.hpp"
#include "gameplay/eggs/special_egg_pool_manager_component.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::EggController;
using yolkrise::EggPoolUtility;
using yolkrise::testing::BirdStrip;

// The shipped chicken: plain, special and two ordered looks, "EggA" and "EggB".
class EggPools : public ::testing::Test {
 protected:
  void SetUp() override {
    strip.Ground(-10.0f, 40.0f);
    strip.StartUp({0.0f, 0.46f});
  }

  // eggIndex is the egg's place in its stack and decides between the looks; count true also adds
  // the egg to EggsLaid in the analytics. The cast relies on the pooled component being an
  // EggController.
  EggController& HandOut(int eggIndex = 0, bool count = false) {
    yolkrise::PoolableObject* poolable = EggPoolUtility::GetPoolableObject(2.0f, 3.0f, count, eggIndex);
    return *dynamic_cast<EggController*>(poolable->ReferencedComponent.Get());
  }
  static std::string Look(const EggController& egg) {
    const engine::GameObject* shown = egg.SkinnableDisplay->CurrentDisplay();
    return shown ? shown->Name() : "none";
  }

  BirdStrip strip;
};

TEST_F(EggPools, OrderedLooksAlternateAlongTheStackAlsoForEggsThePoolMakesLater) {
  auto& ordered = *strip.World().FindObjectOfType<yolkrise::OrderedEggPoolManagerComponent>();
  EXPECT_TRUE(ordered.IsAvailable());
  const int made = static_cast<int>(ordered.AllObjects().size());
  std::vector<EggController*> eggs;
  // If the pool held 4 objects, i would run from 0 to 6, and 4, 5 and 6 would each make it grow by
  // one, which gives the made + 3 checked below.
  for (int i = 0; i < made + 3; ++i) eggs.push_back(&HandOut(i));  // the last three are made on demand
  strip.Step(2);

  std::vector<std::string> looks;
  for (const EggController* egg : eggs) looks.push_back(Look(*egg));
  // The look follows the parity of the index passed to HandOut, across the border between the
  // ready-made eggs and the new ones.
  for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(looks[i], i % 2 == 0 ? "EggA(Clone)" : "EggB(Clone)") << i;
  EXPECT_EQ(static_cast<int>(ordered.AllObjects().size()), made + 3);
  for (const EggController* egg : eggs) EXPECT_NE(egg->DisplayController(), nullptr);
}

TEST_F(EggPools, AnEggDestroyedWhileItsSkinLoadsBreaksOnceTheSkinIsShown) {
  EggController& egg = HandOut();
  ASSERT_FALSE(egg.SkinnableDisplay->HasLoaded());
  egg.HandleEggDestroy(true);
  EXPECT_FALSE(egg.IsMovementLocked());  // nothing happened yet

  // This step ends the load and also carries out the destroy that was waiting for it, since the
  // display controller that shows the break comes with the loaded skin.
  strip.Step();
  ASSERT_TRUE(egg.SkinnableDisplay->HasLoaded());
  ASSERT_NE(egg.DisplayController(), nullptr);
  EXPECT_TRUE(egg.IsMovementLocked());
  EXPECT_FALSE(egg.DisplayController()->MainDisplay->Enabled());  // the break effect plays
  EXPECT_FALSE(egg.IsRemoved());
  EXPECT_TRUE(strip.StepUntil([&] { return egg.IsRemoved(); }, 0.5));
}

TEST_F(EggPools, RemovingAnEggTwiceReturnsItOnce) {
  auto& ordered = *strip.World().FindObjectOfType<yolkrise::OrderedEggPoolManagerComponent>();
  // Read before the egg is taken, so an equal count at the end means one taken and one returned.
  // With 8 queued, taking one leaves 7 and the first removal makes 8 again; a second return would
  // show as 9.
  const int queued = ordered.GetCurrentPoolCount();
  EggController& egg = HandOut(0, true);
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().EggsLaid, 1);
  int announced = 0;
  egg.WillRemoveEgg().Add([&](EggController&) { ++announced; });
  strip.Step();

  egg.RemoveEgg();
  egg.RemoveEgg();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(ordered.GetCurrentPoolCount(), queued);
  EXPECT_EQ(ordered.ActiveObjectCount(), 0);
  // Handed out again, the same egg can be removed again, once.
  strip.Step();
  EXPECT_FALSE(HandOut().IsRemoved());
}

// A skin with a special egg and no ordered ones.
struct SpecialEggSkins : yolkrise::IPlayerSkinDatabase {
  std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) const override {
    // Null reports an unknown key; the test uses that with "player.unknown" to leave neither pool
    // available.
    if (key != "test.special") return nullptr;
    auto skin = std::make_shared<yolkrise::YolkriseSkinnableObject>();
    skin->SetSkinKey("test.special");
    skin->EggAsset = engine::AssetReference("Skins/Chicken/Egg");
    skin->SpecialEggAsset = engine::AssetReference("Skins/Chicken/SpecialEgg");
    return skin;
  }
  void Add(std::shared_ptr<vantrel::runtime::SkinnableObject>) override {}
  void Clear() override {}
};

TEST_F(EggPools, ASkinWithoutOrderedEggsUsesTheSpecialEggForTheFirstOfAStack) {
  SpecialEggSkins skins;
  yolkrise::PlayerSkinDatabaseService::Register(&skins);
  auto& ordered = *strip.World().FindObjectOfType<yolkrise::OrderedEggPoolManagerComponent>();
  auto& special = *strip.World().FindObjectOfType<yolkrise::SpecialEggPoolManagerComponent>();
  EggPoolUtility::ChangeEggSkins("player.unknown");
  EXPECT_FALSE(ordered.IsAvailable());
  EXPECT_FALSE(special.IsAvailable());
  EXPECT_EQ(special.ActiveObjectCount(), 0);

  EggPoolUtility::ChangeEggSkins("test.special");
  ASSERT_TRUE(special.IsAvailable());
  EXPECT_FALSE(ordered.IsAvailable());
  // Index 0 gets the special egg and index 1 the plain one, which leaves exactly one special egg
  // active.
  EggController& first = HandOut(0);
  EggController& second = HandOut(1);
  strip.Step(2);
  EXPECT_EQ(Look(first), "SpecialEgg(Clone)");
  EXPECT_EQ(Look(second), "Egg(Clone)");
  EXPECT_EQ(special.ActiveObjectCount(), 1);
}

// A skin whose plain egg names a template that the game does not have.
struct LooklessEggSkins : yolkrise::IPlayerSkinDatabase {
  std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) const override {
    if (key != "test.lookless") return nullptr;
    auto skin = std::make_shared<yolkrise::YolkriseSkinnableObject>();
    skin->SetSkinKey("test.lookless");
    skin->EggAsset = engine::AssetReference("Skins/Nowhere/Egg");
    return skin;
  }
  void Add(std::shared_ptr<vantrel::runtime::SkinnableObject>) override {}
  void Clear() override {}
};

TEST_F(EggPools, AnEggWhoseLookCannotBeMadeStillGoesBackToItsPoolWhenItBreaks) {
  LooklessEggSkins skins;
  yolkrise::PlayerSkinDatabaseService::Register(&skins);
  EggPoolUtility::ChangeEggSkins("test.lookless");
  EggController& egg = HandOut();
  ASSERT_TRUE(egg.SkinnableDisplay->IsLoading());
  egg.HandleEggDestroy(true);  // held back until the look has loaded, which it never does
  // The egg must go back within half a second although no skin ever arrives, so the held-back
  // destroy cannot wait for the load without limit.
  EXPECT_TRUE(strip.StepUntil([&] { return egg.IsRemoved(); }, 0.5));
  EXPECT_FALSE(egg.SkinnableDisplay->HasLoaded());
  EXPECT_EQ(egg.SkinnableDisplay->CurrentDisplay(), nullptr);
}

}  // namespace

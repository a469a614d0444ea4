// The wallet text shown wherever it is placed.
#include <gtest/gtest.h>

#include "engine/object/game_object.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/test_wallet.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/screens/user_coin_text_component.hpp"

namespace {

// The test compares the text after each re-enable, with the wallet first unchanged and then
// changed.
TEST(UserCoinText, AnUnchangedWalletLeavesTheTextAsItIsAndAChangedOneShowsAgain) {
  yolkrise::testing::TestWallet wallet;
  wallet.coins = 5;
  yolkrise::testing::ScreenWorld world;
  engine::GameObject& object = world.world.CreateGameObject("Coins");
  // The object stays inactive until its fields are set, so the coin component is enabled with
  // _TextComponent already pointing at the text.
  object.SetActive(false);
  object.AddComponent<engine::ui::Text>();
  auto& text = object.AddComponent<yolkrise::PlainTextComponent>();
  text.SetLocaliseOnStart(false);
  auto& coins = object.AddComponent<yolkrise::UserCoinTextComponent>();
  yolkrise::testing::SetField(coins, "_TextComponent", engine::Ref<yolkrise::BaseTextComponent>(&text));
  object.SetActive(true);
  world.Step();
  EXPECT_EQ(text.Text(), "<sprite=0> 5");
  // A marker the component would never write: if enabling with the wallet still at 5 rewrote the
  // text, "marked" would be lost.
  text.SetText("marked");
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(text.Text(), "marked");
  wallet.coins = -3;  // an overdrawn wallet shows none
  // No frame is stepped from here on, so the new text has to come from enabling alone.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(text.Text(), "<sprite=0> 0");
}

}  // namespace

// The cheat panel's handlers in the game as it runs, on the virtual clock: coins, score, the
// bird's weights and the level jumps, with the text that must change nothing.
#include <gtest/gtest.h>

#include <functional>

#include <cstdint>
#include <limits>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/debug_coin_cheat.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "debug/tools/cheats/game_cheat_component.hpp"
#include "debug/tools/field_parsing.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/score/score_utility.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::CurrentLevelUtility;
using yolkrise::LevelInfoService;
using yolkrise::devtools::GameCheatComponent;

// Starts the game up to its main scene and adds a cheat panel of its own, with one frame for it to
// start. The tests fill the panel's public text fields, call its button handlers directly and read
// the result from the game's own static services: the wallet, the score, the current level and the
// physics configuration. The handlers take their input from the fields, so a field must be set
// before its button is pressed.
class GameCheatComponentTest : public ::testing::Test {
 protected:
  GameCheatComponentTest() {
    EXPECT_TRUE(session.StepUntilScene("GameScene", 20.0));
    cheats = &session.World().CreateGameObject("Cheats").AddComponent<GameCheatComponent>();
    session.Step(1);
  }
  yolkrise::testing::GameSession session;
  GameCheatComponent* cheats = nullptr;
};

// Works from the amounts held at the start, not from zero, and each expectation is the starting
// amount plus what was added so far. The two fixed buttons give 500 + 1000 = 1500.
TEST_F(GameCheatComponentTest, CoinAndScoreButtonsAddWhatTheyNameAndAmountsThatDoNotParseAddNothing) {
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  cheats->OnAdd500CoinsPressed();
  cheats->OnAdd1000CoinsPressed();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 1500);
  // Covers text that is no number, numbers that are not whole, an empty field, and 4294967296,
  // which is 2 to the power 32 and too large for a 32-bit amount.
  for (const char* text : {"abc", "1e99", "nan", "", "4294967296", "2.5"}) {
    cheats->AddCoinAmountTextInputField = text;
    cheats->OnAddCoinsAmountPressed();
    EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 1500) << text;
  }
  // Spaces around the number are dropped, so this adds 25 and the total is 1525 above the start.
  cheats->AddCoinAmountTextInputField = " 25 ";
  cheats->OnAddCoinsAmountPressed();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 1525);
  // The largest 32-bit value is a valid amount by itself. Added to the coins already held it goes
  // past the range, and the wallet stops at the maximum without wrapping to a negative count.
  cheats->AddCoinAmountTextInputField = std::to_string(std::numeric_limits<std::int32_t>::max());
  cheats->OnAddCoinsAmountPressed();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), std::numeric_limits<std::int32_t>::max()) << "the wallet clamps";

  const std::int32_t score = yolkrise::ScoreUtility::CurrentScore();
  cheats->OnAdd10KScoreButtonPressed();
  cheats->OnAdd100KScoreButtonPressed();
  // The text that does not parse adds nothing, so the total is 10000 + 100000 + 5 = 110005.
  cheats->AddScoreAmountTextInputField = "nan";
  cheats->OnAddScoreAmountButtonPressed();
  cheats->AddScoreAmountTextInputField = "5";
  cheats->OnAddScoreAmountButtonPressed();
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), score + 110005);
}

// Each case starts from a level of its own, presses one button and compares the level afterwards.
// At least three levels are needed, because some cases start from level 3 or jump to it.
TEST_F(GameCheatComponentTest, LevelJumpsStayInsideTheLevelsAndTextThatDoesNotParseChangesNothing) {
  const std::int32_t total = LevelInfoService::TotalLevels();
  ASSERT_GE(total, 3);
  ASSERT_EQ(CurrentLevelUtility::CurrentLevel(), 1);
  struct Case {
    const char* what;
    std::int32_t from;
    // Holds a pointer to one of the panel's handlers and is called with the panel as its argument,
    // so one loop can press any button.
    std::function<void(GameCheatComponent&)> press;
    std::string levelField;
    std::int32_t expected;
  };
  // An id is not the level's place in the order, so a real pair is searched for. The place must be
  // above 1, or the jump by id from level 1 would show no change. If id 12 had place 4, the case
  // would enter "12" and expect level 4.
  std::int32_t someId = -1, itsOrder = -1;
  for (std::int32_t id = 0; id < 10000 && someId < 0; ++id)
    if (const auto info = LevelInfoService::GetLevelInfoWithID(id); info && info->LevelOrder > 1) {
      someId = id;
      itsOrder = info->LevelOrder;
    }
  ASSERT_GE(someId, 0);
  const Case cases[] = {
      {"previous on the first", 1, &GameCheatComponent::OnGoToPreviousLevelPressed, "", 1},
      {"previous", 3, &GameCheatComponent::OnGoToPreviousLevelPressed, "", 2},
      {"next on the last", total, &GameCheatComponent::OnGoToNextLevelPressed, "", total},
      {"next", 1, &GameCheatComponent::OnGoToNextLevelPressed, "", 2},
      {"last", 1, &GameCheatComponent::OnGoToLastLevelPressed, "", total},
      {"first", 3, &GameCheatComponent::OnGoToFirstLevelPressed, "", 1},
      {"jump", 1, &GameCheatComponent::OnJumpToLevelPressed, "3", 3},
      {"jump to the current level", 2, &GameCheatComponent::OnJumpToLevelPressed, "2", 2},
      {"jump beyond the last", 2, &GameCheatComponent::OnJumpToLevelPressed, std::to_string(total + 1), 2},
      {"jump to zero", 2, &GameCheatComponent::OnJumpToLevelPressed, "0", 2},
      {"jump to abc", 2, &GameCheatComponent::OnJumpToLevelPressed, "abc", 2},
      {"jump to 1e99", 2, &GameCheatComponent::OnJumpToLevelPressed, "1e99", 2},
      {"jump to nan", 2, &GameCheatComponent::OnJumpToLevelPressed, "nan", 2},
      {"by id", 1, &GameCheatComponent::OnJumptToLevelByIDPressed, std::to_string(someId), itsOrder},
      {"by an id no level has", 2, &GameCheatComponent::OnJumptToLevelByIDPressed, "-5", 2},
      {"by id abc", 2, &GameCheatComponent::OnJumptToLevelByIDPressed, "abc", 2},
  };
  for (const Case& c : cases) {
    // Setting the level here keeps the cases independent of each other. If the start cannot be
    // set, the expected result means nothing, so the test stops.
    ASSERT_TRUE(CurrentLevelUtility::TryToSetCurrentLevel(c.from)) << c.what;
    // The same text goes into both fields, as a case does not say which of them its handler reads.
    cheats->LevelInputTextField = c.levelField;
    cheats->LevelIDInputTextField = c.levelField;
    c.press(*cheats);
    EXPECT_EQ(CurrentLevelUtility::CurrentLevel(), c.expected) << c.what;
  }
}

TEST_F(GameCheatComponentTest, WeightsGoToTheModeBeingPlayedAndOnlyFiniteNumbersAreTaken) {
  // A reference to the live configuration, so the handlers' changes show through it. The copy on
  // the next line keeps the values from before.
  yolkrise::PhysicsConfig& physics = yolkrise::SharedAppConfig::LocalConfig()->PhysicsConfig;
  const yolkrise::PhysicsConfig before = physics;
  cheats->BirdLooseWeightTextField = "2.5";
  // A sign and an exponent are accepted in a decimal field: "-1e1" is -10.
  cheats->BirdStackedWeightTextField = "-1e1";
  cheats->StackLooseDelayTextField = "0.25";
  cheats->OnSetBirdLooseWeightPressed();
  cheats->OnSetBirdStackedWeightPressed();
  cheats->OnSetStackLooseDelayPressed();
  EXPECT_FLOAT_EQ(physics.BirdLooseWeight, 2.5f);
  EXPECT_FLOAT_EQ(physics.BirdStackedWeight, -10.0f);
  EXPECT_FLOAT_EQ(physics.LooseFromStackDelay, 0.25f);
  EXPECT_FLOAT_EQ(physics.ShootyLooseWeight, before.ShootyLooseWeight);

  // Infinities and "not a number" are refused as text, 1e99 is beyond a float's range, and "2.5x"
  // has a character left over. The weight set above has to survive them all.
  for (const char* text : {"nan", "inf", "-inf", "1e99", "abc", "", "2.5x"}) {
    cheats->BirdLooseWeightTextField = text;
    cheats->OnSetBirdLooseWeightPressed();
    EXPECT_FLOAT_EQ(physics.BirdLooseWeight, 2.5f) << text;
  }

  // The game type is static and decides which weight the button writes. It is set back to normal
  // straight after the press, so nothing later in the test runs in mini-game mode.
  yolkrise::GameStateUtility::Type = yolkrise::GameType::MiniGame;
  cheats->BirdLooseWeightTextField = "7";
  cheats->OnSetBirdLooseWeightPressed();
  yolkrise::GameStateUtility::Type = yolkrise::GameType::Normal;
  EXPECT_FLOAT_EQ(physics.ShootyLooseWeight, 7.0f) << "the mini-game's weight";
  EXPECT_FLOAT_EQ(physics.BirdLooseWeight, 2.5f) << "the bird's is left as it was";
}

// The cheat's switch is static, so the test sets it itself before each part and leaves it off at
// the end. Coins are read from the save file's count, which shows that an addition was saved as
// well. The last addition goes past the 32-bit range and stops at its maximum.
TEST_F(GameCheatComponentTest, DebugCoinCheatAddsAndSavesOnlyWhileEnabled) {
  yolkrise::DebugCoinCheat::SetEnabled(false);
  const std::int32_t saved = yolkrise::SaveFileAccessor::CoinCount();
  yolkrise::DebugCoinCheat::AddCoins(50);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CoinCount(), saved) << "a release build adds nothing";
  yolkrise::DebugCoinCheat::SetEnabled(true);
  yolkrise::DebugCoinCheat::AddCoins(50);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CoinCount(), saved + 50);
  yolkrise::DebugCoinCheat::AddCoins(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CoinCount(), std::numeric_limits<std::int32_t>::max());
  yolkrise::DebugCoinCheat::SetEnabled(false);
}

TEST_F(GameCheatComponentTest, TheHideButtonHidesThePanelsObjectAndF1ShowsTheCanvas) {
  EXPECT_FALSE(cheats->IsCanvasShown()) << "hidden at creation";
  // The key is pressed and released in separate frames, so the panel sees one complete key press.
  session.Input().PressKey(engine::KeyCode::F1);
  session.Step(1);
  session.Input().ReleaseKey(engine::KeyCode::F1);
  session.Step(1);
  EXPECT_TRUE(cheats->IsCanvasShown());
  cheats->OnDebugButtonPress();
  EXPECT_TRUE(cheats->IsCheatListShown());
  cheats->OnHideDebugPressed();
  // Hiding switches off the whole object the panel sits on, not just its canvas.
  EXPECT_FALSE(cheats->GetGameObject().ActiveSelf());
}

TEST(DevToolFieldParsing, WholeNumbersAndDecimalsAsTheFieldsTakeThem) {
  using yolkrise::devtools::ParseDecimal;
  using yolkrise::devtools::ParseWholeNumber;
  EXPECT_EQ(ParseWholeNumber("+7"), 7);
  // The lowest 32-bit value is accepted, while 2147483648 is one above the highest and gives no
  // value.
  EXPECT_EQ(ParseWholeNumber("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_FALSE(ParseWholeNumber("2147483648"));
  // Only one sign may lead the number, and spaces are allowed around it but not inside it.
  EXPECT_FALSE(ParseWholeNumber("+-1"));
  EXPECT_FALSE(ParseWholeNumber("1 2"));
  EXPECT_FLOAT_EQ(*ParseDecimal(" 1e3 "), 1000.0f);
  // The words for "not a number" and infinity are refused in other spellings too, not just as
  // "nan" and "inf".
  EXPECT_FALSE(ParseDecimal("NaN"));
  EXPECT_FALSE(ParseDecimal("infinity"));
}

}  // namespace

/*
 * Checks the coin balance from the facade down to the save file. A test writes a save, starts a
 * world on it, optionally adds the security component, and then starts the coin manager, whose
 * initial balance comes from that save. Changes made through CoinUtility are then compared in four
 * places: the facade's count, the announced events, the save accessor and the masked value held by
 * the manager. Further tests cover the balance buckets and the mini-game tracker, which reports
 * the difference between two balances.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/facades/coin_utility.hpp"
#include "core/facades/mini_game_coin_tracker.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/security/security_manager_component.hpp"
#include "economy/skins/skin_progression_manager_component.hpp"
#include "economy/coins/coin_count_changed_event.hpp"
#include "economy/coins/coin_manager_component.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"

namespace {

using yolkrise::CoinCountChangedEvent;
using yolkrise::CoinManagerComponent;
using yolkrise::CoinUtility;
using yolkrise::SaveFileAccessor;

// Records just the coins earned in mini-games; the other progress calls are accepted and dropped.
struct SkinRules : yolkrise::ISkinUnlockProgress {
  void LayEgg() override {}
  void PerfectLanding() override {}
  void FeverModeActivated() override {}
  void PlayerScored() override {}
  void AddMiniGameEarnedCoins(std::int32_t coins) override { earned.push_back(coins); }
  std::vector<std::int32_t> earned;
};

class CoinManagerTest : public yolkrise::testing::PersistenceFixture {
 public:
  /// A run with the save loaded and the coin manager initialised, with or without the
  /// security component before it.
  CoinManagerComponent& StartCoins(int savedCoins, bool withSecurity) {
    // The save has to be on disk before the world starts, since the balance is read from it.
    Write(MainFile(), Encoded(WithCoins(savedCoins)));
    StartAndSettle();
    if (withSecurity) {
      auto& security = world->CreateGameObject("Security").AddComponent<yolkrise::SecurityManagerComponent>();
      // The upper bound is exclusive, so this range leaves 500 as the one possible mask and makes
      // the masked balance predictable.
      security._MinRandomRange = 500;
      security._MaxRandomRange = 501;
      security.StartRoutine(security.InitialiseComponent());
    }
    auto& coins = world->CreateGameObject("Coins").AddComponent<CoinManagerComponent>();
    coins.StartRoutine(coins.InitialiseComponent());
    CoinCountChangedEvent::AddObserver(Observer::Bind<&CoinManagerTest::OnChanged>(this));
    return coins;
  }
  ~CoinManagerTest() override { StopListening(); }
  // Removal builds the binding again from the same method and object, which matches the one added
  // in StartCoins, so no handle has to be kept.
  void StopListening() { CoinCountChangedEvent::RemoveObserver(Observer::Bind<&CoinManagerTest::OnChanged>(this)); }
  void OnChanged(const CoinCountChangedEvent& e) { announced.push_back(e.CoinCount); }
  std::int32_t SavedCoins() {
    Step(2);
    // -1 stands for no save file. A clamped balance cannot be negative, so the two cannot be
    // confused.
    return Read(MainFile()) == "<none>" ? -1 : yolkrise::PersistenceService::Load<yolkrise::SaveFile>("YOLKRISE_SAVE_FILE").CoinCount;
  }

  using Observer = vantrel::observing::Observer<CoinCountChangedEvent>;
  std::vector<std::int32_t> announced;
};

TEST_F(CoinManagerTest, ChangesAreClampedMaskedWrittenAndAnnounced) {
  enum class Op { Add, Subtract, Set };
  struct Case {
    int start;
    Op op;
    int amount;
    int balance;
  };
  // Worked through: 100 - 250 = -150 becomes 0, and 2'147'483'000 + 1'000 = 2'147'484'000 becomes
  // the 32-bit maximum. Subtracting the smallest int would give 2'147'483'648, one above that
  // maximum. It is written as -2'147'483'647 - 1 because the literal 2'147'483'648 does not fit an
  // int.
  const Case cases[] = {
      {100, Op::Subtract, 250, 0},                      // more than the balance
      {2'147'483'000, Op::Add, 1'000, 2'147'483'647},  // would wrap round in 32 bits
      {0, Op::Subtract, -2'147'483'647 - 1, 2'147'483'647},
      {70, Op::Add, 30, 100},
      {70, Op::Set, 70, 70},  // the same value is still written and announced
      {70, Op::Set, -5, 0},
  };
  for (const bool withSecurity : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.start << " " << static_cast<int>(c.op) << " " << c.amount << " security " << withSecurity);
      CoinManagerComponent& coins = StartCoins(c.start, withSecurity);
      ASSERT_EQ(CoinUtility::CurrentCoinCount(), c.start);
      // Drops whatever was announced during start-up, so that exactly one event is expected for
      // the change, even when 70 is set to 70.
      announced.clear();
      if (c.op == Op::Add) CoinUtility::AddCoins(c.amount);
      if (c.op == Op::Subtract) CoinUtility::SubtractCoins(c.amount);
      if (c.op == Op::Set) CoinUtility::SetCoins(c.amount);
      EXPECT_EQ(CoinUtility::CurrentCoinCount(), c.balance);
      EXPECT_EQ(announced, std::vector<std::int32_t>{c.balance});
      EXPECT_EQ(SaveFileAccessor::CoinCount(), c.balance);
      // The product needs 64 bits: 2'147'483'647 * 500 is 1'073'741'823'500. Without the security
      // component the factor is 1.
      EXPECT_EQ(coins.MaskedCoinCount(), static_cast<std::int64_t>(c.balance) * (withSecurity ? 500 : 1));
      yolkrise::SaveFileAccessor::SaveChanges();
      EXPECT_EQ(SavedCoins(), c.balance);
      // StartCoins adds the observer again on the next pass, so this pass must take its own away
      // first.
      StopListening();
    }
  }
}

TEST_F(CoinManagerTest, TheBucketIncludesEachTop) {
  // A bucket's top belongs to it and the next begins one coin higher: 50 is still "0-50", 51 is
  // "50-150".
  const std::pair<int, std::string_view> cases[] = {{0, "0-50"},       {50, "0-50"},       {51, "50-150"}, {150, "50-150"},
                                                    {500, "150-500"},  {1500, "500-1500"}, {1501, "1500+"}};
  EXPECT_EQ(CoinUtility::CurrentCoinCountBucket(), std::nullopt);  // no manager
  StartCoins(0, false);
  for (const auto& [balance, label] : cases) {
    CoinUtility::SetCoins(balance);
    EXPECT_EQ(CoinUtility::CurrentCoinCountBucket(), label) << balance;
  }
}

TEST_F(CoinManagerTest, AMiniGameLevelReportsTheCoinsSinceItsFirstStart) {
  SkinRules rules;
  yolkrise::SkinUnlockProgressTracker::Register(&rules);
  StartCoins(10, true);
  auto& progression = world->CreateGameObject("Skins").AddComponent<yolkrise::SkinProgressionManagerComponent>();
  yolkrise::SkinProgressionService::Register(&progression);
  progression.EnableProgression(false);  // as a mini-game holds it
  yolkrise::MiniGameCoinTracker::ProcessLevelComplete();  // no start: nothing
  EXPECT_TRUE(rules.earned.empty());
  yolkrise::MiniGameCoinTracker::ProcessStartLevel();
  CoinUtility::AddCoins(5);
  // The balance was 10 at the first start and is 22 at completion, so 12 is reported. Had this
  // second start replaced the first, the result would be 7.
  yolkrise::MiniGameCoinTracker::ProcessStartLevel();  // the first start stands
  CoinUtility::AddCoins(7);
  yolkrise::MiniGameCoinTracker::ProcessLevelComplete();
  EXPECT_EQ(rules.earned, std::vector<std::int32_t>{12});
  // Completing the level also switches skin progression back on.
  EXPECT_TRUE(progression.CanUpdateProgress);
  // The first completion used up the stored start, so a second one has nothing to report.
  yolkrise::MiniGameCoinTracker::ProcessLevelComplete();
  EXPECT_EQ(rules.earned.size(), 1u);
}

TEST_F(CoinManagerTest, ANegativeSavedBalanceStartsAtZero) {
  StartCoins(-40, false);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 0);
}

}  // namespace

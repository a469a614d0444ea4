// Push messages through the real start scene on the virtual clock: a message that arrives
// before "GameScene" has loaded waits for its first load and is handled once; of two that
// wait, the later; one after the load is handled at once. Each marks the run as opened from
// a push. The data acts only through the payload: coins clamped, odd values the defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/facades/coin_utility.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "engine/scene/scene_manager.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/online/notifications/cloud_messaging_handler_component.hpp"
#include "tests/support/game_session.hpp"

namespace {

using engine::messaging::CloudMessage;
using engine::messaging::RecordingCloudMessaging;
using yolkrise::CoinUtility;
using yolkrise::LogManagerComponent;
using yolkrise::testing::GameSession;

CloudMessage PushOfCoins(const std::string& coins) { return {"campaign", {{"CoinReward", coins}}}; }

struct PushGame {
  std::shared_ptr<RecordingCloudMessaging> sdk = std::make_shared<RecordingCloudMessaging>();
  std::unique_ptr<GameSession> game;

  explicit PushGame(std::initializer_list<CloudMessage> beforeGameScene) {
    engine::messaging::CloudMessagingSdk::Install(sdk);
    sdk->Start();  // the analytics layer starts messaging; here, before anything
    for (const CloudMessage& message : beforeGameScene) sdk->InjectMessage(message);
    game = std::make_unique<GameSession>();
  }
  yolkrise::PushMessageReceiver* Receiver() {
    auto* handler = game->World().FindObjectOfType<yolkrise::CloudMessagingHandlerComponent>();
    return handler ? handler->Receiver() : nullptr;
  }
};

TEST(PushMessagesInGame, MessagesWaitForTheFirstGameSceneThenTheLaterIsHandledOnce) {
  // Held by the SDK until the receiver listens, as a tap that opened the game is.
  PushGame push({PushOfCoins("30"), PushOfCoins("70")});
  ASSERT_TRUE(push.game->StepUntilScene("GameScene", 10.0));
  push.game->Step(2);
  ASSERT_NE(push.Receiver(), nullptr);
  EXPECT_TRUE(push.Receiver()->HasSeenGameScene());
  EXPECT_FALSE(push.Receiver()->Pending());
  const std::int32_t afterFirstLoad = CoinUtility::CurrentCoinCount();

  int gameSceneLoads = 0;
  const int subscription = engine::SceneManager::Find()->SubscribeSceneLoaded([&](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    if (scene.name == "GameScene") ++gameSceneLoads;
  });
  engine::SceneManager::Find()->LoadScene("GameScene");
  for (int frame = 0; frame < 600 && gameSceneLoads == 0; ++frame) push.game->Step();
  ASSERT_EQ(gameSceneLoads, 1);
  push.game->Step(2);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), afterFirstLoad) << "a second load hands nothing again";
  EXPECT_EQ(push.sdk->DeliveredMessages(), 2u);
  engine::SceneManager::Find()->UnsubscribeSceneLoaded(subscription);
}

TEST(PushMessagesInGame, OnlyTheLaterOfTwoWaitingMessagesPaysAndOneAfterTheLoadPaysAtOnce) {
  // Coins of a game without messages, to compare against.
  std::int32_t plain = 0;
  {
    PushGame none({});
    ASSERT_TRUE(none.game->StepUntilScene("GameScene", 10.0));
    none.game->Step(2);
    plain = CoinUtility::CurrentCoinCount();
  }
  PushGame push({});
  ASSERT_TRUE(push.game->StepUntilScene("GameScene", 10.0));
  push.game->Step(2);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), plain);
  LogManagerComponent::DidTapPushNotification = false;

  push.sdk->InjectMessage(PushOfCoins("40"));
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), plain + 40) << "handled at once";
  EXPECT_TRUE(LogManagerComponent::DidTapPushNotification);
  EXPECT_FALSE(push.Receiver()->Pending());

  // Outside data of any shape: clamped, or nothing.
  struct Case {
    const char* coins;
    std::int32_t paid;
  };
  for (const Case c : {Case{"999999999", 0}, Case{"20000", 10000}, Case{"12abc", 0}, Case{"-5", 0}, Case{"", 0}}) {
    const std::int32_t before = CoinUtility::CurrentCoinCount();
    push.sdk->InjectMessage(PushOfCoins(c.coins));
    EXPECT_EQ(CoinUtility::CurrentCoinCount(), before + c.paid) << c.coins;
  }
}

TEST(PushMessagesInGame, TwoMessagesBeforeTheGameSceneHandTheLaterOnly) {
  std::int32_t plain = 0;
  {
    PushGame none({});
    ASSERT_TRUE(none.game->StepUntilScene("GameScene", 10.0));
    none.game->Step(2);
    plain = CoinUtility::CurrentCoinCount();
  }
  PushGame push({PushOfCoins("15"), PushOfCoins("25")});
  ASSERT_TRUE(push.game->StepUntilScene("GameScene", 10.0));
  push.game->Step(2);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), plain + 25);
}

}  // namespace

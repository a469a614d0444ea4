// Credits through the real start scene against a backend on this machine: coins added once
// with one alert and the save written; the same reply again, in this run or the next, adds
// nothing and shows nothing; a level credit offers the jump and reloads after OK; a skin
// record without further credits grants nothing; a backend error is logged; credits the
// backend answers while the game still starts up are paid, not only marked.
#include <gtest/gtest.h>

#include "engine/net/web_request_system.hpp"

#include <atomic>
#include <filesystem>
#include <string>

#include "core/facades/coin_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "services/online/credits/redeem_credits_manager.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/kept_data.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using vantrel::redeem_credits::RedeemCreditsManager;
using yolkrise::CoinUtility;
using yolkrise::testing::GameSession;

constexpr const char* kCoins = R"({"result":[
  {"appName":"com.vantrel.yolkriseandroid","uid":"u","type":"coin","amount":50,"time":1},
  {"appName":"com.vantrel.yolkriseandroid","uid":"u","type":"coin","amount":25,"time":2}]})";

// A backend whose reply the test sets; the game is pointed at it once start-up is through.
class CreditsBackend {
 public:
  CreditsBackend() {
    m_server.Routes().Post("/credits", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(reply, "application/json");
    });
    m_server.Start();
  }
  void Serve(GameSession& game) {
    auto* manager = game.World().FindObjectOfType<RedeemCreditsManager>();
    ASSERT_NE(manager, nullptr);
    manager->CreditsService().Config = {"127.0.0.1:" + std::to_string(m_server.Port()), "credits", "http"};
  }
  std::string reply = kCoins;
  std::atomic<int> requests = 0;

 private:
  yolkrise::testing::LocalHttpServer m_server;
};

// Steps until the backend was asked `requests` times and every reply (and what it led to)
// was delivered: a loaded machine's slow transfer must not pass for no answer.
void Answer(GameSession& game, CreditsBackend& backend, int requests) {
  ASSERT_TRUE(game.StepUntilTransfersAnswer([&] { return backend.requests >= requests; }, 600));
  auto* web = game.World().GetSystem<engine::WebRequestSystem>();
  for (int frame = 0; web && web->PendingCount() > 0 && frame < 600; ++frame) {
    web->WaitForTransfers();
    game.Step();
  }
  game.StepSeconds(0.5);
}

std::int32_t SavedCoins(GameSession& game) {
  const auto text = engine::ReadWholeFile(fs::path(game.Sandbox().DataPath()) / "PersistentData" / "YOLKRISE_SAVE_FILE");
  const auto record = text ? yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text) : std::nullopt;
  return record ? record->CoinCount : -1;
}

TEST(RedeemCredits, CoinsArriveOnceWithOneAlertAndNotAgainInThisRunOrTheNext) {
  CreditsBackend backend;
  yolkrise::testing::KeptData data;
  {
    GameSession game;
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    const std::int32_t before = CoinUtility::CurrentCoinCount();
    backend.Serve(game);
    game.World().SendApplicationPause(true);
    game.World().SendApplicationPause(false);  // back from the background: asked again
    Answer(game, backend, 1);
    EXPECT_EQ(CoinUtility::CurrentCoinCount(), before + 75);
    EXPECT_EQ(SavedCoins(game), before + 75) << "written with the credit's mark";
    const auto* alert = engine::NativeDialog::Current();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->Message.find("75"), std::string::npos) << alert->Message;
    ASSERT_EQ(alert->Buttons.size(), 1u);
    auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
    game.Step();
    EXPECT_TRUE(render.SaveScreenshot(fs::temp_directory_path() / "yolkrise_credits_alert.png"));
    EXPECT_TRUE(engine::NativeDialog::Press(0));

    game.World().SendApplicationPause(true);
    game.World().SendApplicationPause(false);
    Answer(game, backend, 2);
    EXPECT_EQ(CoinUtility::CurrentCoinCount(), before + 75);
    EXPECT_EQ(engine::NativeDialog::Current(), nullptr) << "nothing new: no alert";
    data.Keep(game);
  }
  GameSession next;
  data.Restore(next);
  ASSERT_TRUE(next.StepUntilScene("GameScene", 10.0));
  const std::int32_t restarted = CoinUtility::CurrentCoinCount();
  backend.Serve(next);
  next.World().SendApplicationPause(true);
  next.World().SendApplicationPause(false);
  Answer(next, backend, 3);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), restarted);
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
}

TEST(RedeemCredits, LevelsSkinsWithoutItemsAndBackendErrors) {
  CreditsBackend backend;
  backend.reply = R"({"result":[{"type":"level","amount":12,"time":1},{"type":"level","amount":3,"time":2},
                               {"type":"skin","amount":0,"metaData":"","time":3}]})";
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  backend.Serve(game);
  game.World().SendApplicationPause(true);
  game.World().SendApplicationPause(false);
  Answer(game, backend, 1);
  EXPECT_EQ(yolkrise::CurrentLevelUtility::CurrentLevel(), 12);
  const auto* alert = engine::NativeDialog::Current();
  ASSERT_NE(alert, nullptr);
  EXPECT_NE(alert->Message.find("12"), std::string::npos) << alert->Message;
  EXPECT_EQ(alert->Message.find("skin"), std::string::npos) << "a skin record without items grants nothing";
  EXPECT_TRUE(engine::NativeDialog::Press(0));  // OK reloads the game scene on the new level
  game.StepSeconds(1.0);
  EXPECT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_EQ(yolkrise::CurrentLevelUtility::CurrentLevel(), 12);

  backend.reply = R"({"error":{"code":5,"message":"no such player"}})";
  game.World().SendApplicationPause(true);
  game.World().SendApplicationPause(false);
  Answer(game, backend, 2);
  EXPECT_TRUE(game.log.Contains("Redeem failed: no such player"));
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
}

// The first request goes out with the first frames; a backend on this machine answers it in
// a moment, long before the wallet is up. The coins must still arrive with the marks.
TEST(RedeemCredits, CreditsAnsweredAsTheGameStartsArePaidAndSavedWithTheirMarks) {
  yolkrise::testing::StandInBackend backend;
  backend.SetCreditsReply(kCoins);
  backend.Start();
  const yolkrise::testing::TempDir data;
  backend.WriteSettings(data.Path());
  GameSession game({}, data.Path());
  ASSERT_TRUE(game.StepUntilTransfersAnswer([] {
    const auto* marks = yolkrise::SaveFileAccessor::RedeemedCreditDigests();
    return marks && marks->size() == 2u;
  }, 600));
  game.StepSeconds(0.5);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 75);
  const auto text = engine::ReadWholeFile(data.Path() / "PersistentData" / "YOLKRISE_SAVE_FILE");
  const auto record = text ? yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text) : std::nullopt;
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CoinCount, 75) << "written with the credits' marks";
  EXPECT_EQ(record->RedeemedCreditDigests.size(), 2u);
}

}  // namespace

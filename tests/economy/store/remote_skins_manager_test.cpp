// Skins published after shipping, in the running game: a content pack served from a local
// HTTP server through the addressable assets' bundle checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/observing/observer_hub.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/save/save_file.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/remote_skin_rules_added_message.hpp"
#include "core/skins/remote_skins_added_message.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/facades/remote_skins_utility.hpp"
#include "economy/store/remote_skins_manager_component.hpp"
#include "economy/store/sprite_atlas_binding_manager.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/codec/base64.hpp"
#include "engine/codec/sha256.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/disk_space.hpp"
#include "engine/platform/network_reachability.hpp"
#include "engine/platform/paths.hpp"
#include "engine/render/sprite_atlas_requests.hpp"
#include "tests/support/asset_bundle_files.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::PlayerSkinDatabaseService;
using yolkrise::RemoteSkinsUtility;
using yolkrise::SkinUnlockRuleService;
using yolkrise::testing::BundleFile;

constexpr const char* kAtlasTag = "remoteSkins_owls";

std::string ShippedFile(const std::string& relative) {
  std::ifstream in(engine::Paths::StreamingAssetsPath() / relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Atlas() {
  const nlohmann::json atlas{{"tag", kAtlasTag},
                             {"png", engine::Base64Encode(ShippedFile("Sprites/SkinIcons/player.chicken.png"))},
                             {"sprites", {{"Owl", {{"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}}}}}};
  return atlas.dump();
}
std::string Skin(const std::string& key) {
  return nlohmann::json{{"SkinKey", key}, {"SkinType", "PLAYER"}, {"Asset", {{"address", "Skins/Duck/Bird"}}}}.dump();
}
std::string Rule(const std::string& id, int required, const std::string& reward, int cost = 150) {
  return nlohmann::json{{"_RuleName", id},          {"_RuleID", id},          {"RuleType", 10},
                        {"RequiredProgress", required}, {"IsPurchaseable", true}, {"PurchaseCost", cost},
                        {"Order", 500},             {"_Progress", 99},        {"_Rewards", {reward}}}
      .dump();
}

std::vector<BundleFile> TwoSkinsThreeRules() {
  return {{kAtlasTag, "SpriteAtlas", "owls.atlas", Atlas()},
          {"Owl", "PlayerSkin", "owl.json", Skin("player.remote.owl")},
          {"Hawk", "PlayerSkin", "hawk.json", Skin("player.remote.hawk")},
          {"OwlRule", "SkinUnlockRule", "owl.rule", Rule("player.remote.owl", 5, "player.remote.owl")},
          {"HawkRule", "SkinUnlockRule", "hawk.rule", Rule("player.remote.hawk", 4, "player.remote.hawk")},
          {"DuckAgain", "SkinUnlockRule", "duck.rule", Rule("player.remote.duck", 2, "player.duck")}};
}

// Counts the two messages of remote content.
struct Heard {
  int skins = 0;
  int rules = 0;
  void Skins(const yolkrise::RemoteSkinsAddedMessage&) { ++skins; }
  void Rules(const yolkrise::RemoteSkinRulesAddedMessage&) { ++rules; }
  Heard() {
    yolkrise::RemoteSkinsAddedMessage::AddObserver(
        vantrel::observing::Observer<yolkrise::RemoteSkinsAddedMessage>::Bind<&Heard::Skins>(this));
    yolkrise::RemoteSkinRulesAddedMessage::AddObserver(
        vantrel::observing::Observer<yolkrise::RemoteSkinRulesAddedMessage>::Bind<&Heard::Rules>(this));
  }
  ~Heard() {
    yolkrise::RemoteSkinsAddedMessage::RemoveObserver(
        vantrel::observing::Observer<yolkrise::RemoteSkinsAddedMessage>::Bind<&Heard::Skins>(this));
    yolkrise::RemoteSkinRulesAddedMessage::RemoveObserver(
        vantrel::observing::Observer<yolkrise::RemoteSkinRulesAddedMessage>::Bind<&Heard::Rules>(this));
  }
};

// The pack on the server, as its manifest describes `files`; `served` is what the server
// hands out (a changed file when it differs). The game reads the shipped catalogue with the
// pack's bundle and assets added under the remote skins' label.
class RemoteSkins : public ::testing::Test {
 protected:
  void Serve(const std::vector<BundleFile>& files, const std::vector<BundleFile>& served) {
    const std::string manifest = yolkrise::testing::BundleManifest(files);
    yolkrise::testing::ServeBundle(m_server, "/cdn/remote_skins", manifest, served, &m_requests);
    m_server.Start();
    nlohmann::json catalogue = nlohmann::json::parse(ShippedFile("catalogue.json"));
    catalogue["bundles"].push_back({{"name", "remote_skins"},
                                    {"url", m_server.Url("/cdn/remote_skins")},
                                    {"size", 4096},
                                    {"sha256", engine::Sha256Hex(manifest)}});
    for (const BundleFile& file : files)
      catalogue["assets"].push_back({{"address", "RemoteSkins/" + file.name},
                                     {"labels", {yolkrise::RemoteSkinsManagerComponent::kRemoteSkinsLabel}},
                                     {"bundle", "remote_skins"},
                                     {"name", file.name}});
    std::ofstream(m_catalogueFolder.Path() / "catalogue.json") << catalogue.dump();
    engine::NetworkReachability::SetOverride(engine::Reachability::ReachableViaLocalAreaNetwork);
    engine::DiskSpace::SetOverride(4LL * 1024 * 1024);
  }
  void TearDown() override {
    m_game.reset();
    engine::Addressables::SetCataloguePath({});
    engine::NetworkReachability::SetOverride(std::nullopt);
    engine::DiskSpace::SetOverride(std::nullopt);
  }

  // The game session starts with clean statics, the shipped catalogue among them: the pack's
  // catalogue is read from start-up on, and the first fetch that sees it is the first level's.
  void StartGame(std::function<void()> atStartUp = {}) {
    const std::filesystem::path catalogue = m_catalogueFolder.Path() / "catalogue.json";
    m_game = std::make_unique<yolkrise::testing::GameSession>([catalogue, atStartUp] {
      engine::Addressables::SetCataloguePath(catalogue);
      if (atStartUp) atStartUp();
    });
    ASSERT_TRUE(m_game->StepUntilScene("GameScene", 10.0));
    Settle();
    RemoteSkinsUtility::RefreshRemoteSkins();
  }
  // Steps until no fetch runs and the apply (three frames) is over.
  void Settle() {
    auto* manager = m_game->World().FindObjectOfType<yolkrise::RemoteSkinsManagerComponent>();
    ASSERT_NE(manager, nullptr);
    // Downloads run on worker threads: each frame waits for the transfers under way.
    auto* web = m_game->World().GetSystem<engine::WebRequestSystem>();
    ASSERT_NE(web, nullptr);
    m_game->StepUntil(
        [&] {
          web->WaitForTransfers();
          return !manager->IsFetching();
        },
        5.0);
    m_game->Step(4);
  }
  int ManifestRequests() { return m_requests["/cdn/remote_skins/manifest.json"]; }

  yolkrise::testing::LocalHttpServer m_server;
  yolkrise::testing::TempDir m_catalogueFolder;
  std::map<std::string, int> m_requests;
  std::unique_ptr<yolkrise::testing::GameSession> m_game;
};

TEST_F(RemoteSkins, APackOfTwoSkinsAndThreeRulesJoinsTheDatabasesWithRestoredProgressOnce) {
  Serve(TwoSkinsThreeRules(), TwoSkinsThreeRules());
  Heard heard;
  StartGame([] {
    yolkrise::PersistenceService::SaveWithModifications([](yolkrise::SaveFile& save) {
      save.SkinProgressionData.ProgressionStatus.emplace_back("player.remote.owl");
      save.SkinProgressionData.ProgressionStatus.back().Progress = 3;
    });
  });
  // Asked for before the content has arrived; asked twice, answered twice.
  int answeredBefore = 0;
  for (int i = 0; i < 2; ++i)
    engine::SpriteAtlasRequests::RequestSprite(kAtlasTag, "Owl", [&](engine::Sprite s) { answeredBefore += s ? 1 : 0; });
  Settle();

  EXPECT_TRUE(RemoteSkinsUtility::DidLoadRemoteSkins());
  EXPECT_NE(PlayerSkinDatabaseService::Find("player.remote.owl"), nullptr);
  EXPECT_NE(PlayerSkinDatabaseService::Find("player.remote.hawk"), nullptr);
  const auto owl = SkinUnlockRuleService::FindRuleWithID("player.remote.owl");
  ASSERT_NE(owl, nullptr);
  EXPECT_EQ(owl->PlayerSkinProgress(), 3);  // the save's, not the content's 99
  EXPECT_EQ(owl->PlayerSkinStoreItemKey(), "player.remote.owl");
  EXPECT_NE(SkinUnlockRuleService::FindRuleWithID("player.remote.hawk"), nullptr);
  const auto duck = SkinUnlockRuleService::FindRuleWithID("player.remote.duck");
  ASSERT_NE(duck, nullptr);
  EXPECT_EQ(duck->PlayerSkinProgress(), 0);
  EXPECT_EQ(heard.skins, 1);
  EXPECT_EQ(heard.rules, 1);
  EXPECT_EQ(answeredBefore, 2);
  // Asked for after: answered at once from the loaded content.
  engine::SpriteAtlasRequests::Reset();  // forget the atlas the engine kept
  m_game->World().FindObjectOfType<yolkrise::SpriteAtlasBindingManager>()->SetEnabled(false);
  m_game->World().FindObjectOfType<yolkrise::SpriteAtlasBindingManager>()->SetEnabled(true);
  int answeredAfter = 0;
  engine::SpriteAtlasRequests::RequestSprite(kAtlasTag, "Owl", [&](engine::Sprite s) { answeredAfter += s ? 1 : 0; });
  EXPECT_EQ(answeredAfter, 1);

  const int fetched = ManifestRequests();
  RemoteSkinsUtility::RefreshRemoteSkins();  // the next level start
  Settle();
  EXPECT_EQ(ManifestRequests(), fetched);
  EXPECT_EQ(heard.skins, 1);
}

TEST_F(RemoteSkins, APackWithOneChangedFileIsRefusedWholeAndFetchedAgainAtTheNextLevelStart) {
  std::vector<BundleFile> served = TwoSkinsThreeRules();
  served[2].bytes = Skin("player.remote.eagle");
  Serve(TwoSkinsThreeRules(), served);
  Heard heard;
  StartGame();
  int shown = 0;
  engine::SpriteAtlasRequests::RequestSprite(kAtlasTag, "Owl", [&](engine::Sprite) { ++shown; });
  Settle();
  EXPECT_FALSE(RemoteSkinsUtility::DidLoadRemoteSkins());
  EXPECT_EQ(shown, 0);  // still waiting for content that passes the checks
  EXPECT_EQ(m_game->World().FindObjectOfType<yolkrise::SpriteAtlasBindingManager>()->PendingRequestCount(kAtlasTag), 1u);
  EXPECT_EQ(PlayerSkinDatabaseService::Find("player.remote.owl"), nullptr);
  EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID("player.remote.owl"), nullptr);
  EXPECT_EQ(heard.skins + heard.rules, 0);
  EXPECT_NE(PlayerSkinDatabaseService::Find("player.duck"), nullptr);  // shipped skins untouched

  const int fetched = ManifestRequests();
  RemoteSkinsUtility::RefreshRemoteSkins();
  Settle();
  EXPECT_GT(ManifestRequests(), fetched);
  EXPECT_FALSE(RemoteSkinsUtility::DidLoadRemoteSkins());
}

TEST_F(RemoteSkins, APackWithoutSkinsAddsItsRulesRaisesOnlyTheRulesMessageAndIsFetchedAgain) {
  const std::vector<BundleFile> rulesOnly{
      {"DuckAgain", "SkinUnlockRule", "duck.rule", Rule("player.remote.duck", 2, "player.duck")}};
  Serve(rulesOnly, rulesOnly);
  Heard heard;
  StartGame();
  Settle();
  EXPECT_NE(SkinUnlockRuleService::FindRuleWithID("player.remote.duck"), nullptr);
  EXPECT_EQ(heard.skins, 0);
  // The first level's start and the start-up's refresh may each have fetched it, as a slow
  // machine's timing has it; each fetch from here on raises the message once more.
  const int heardAtStart = heard.rules;
  EXPECT_GE(heardAtStart, 1);
  EXPECT_FALSE(RemoteSkinsUtility::DidLoadRemoteSkins());
  // The next level start fetches again (from the cache, which holds the checked pack), and
  // so does a return to the foreground; the rule joins the database once.
  auto fetched = RemoteSkinsUtility::RemoteSkinListAsset();
  RemoteSkinsUtility::RefreshRemoteSkins();
  Settle();
  EXPECT_NE(RemoteSkinsUtility::RemoteSkinListAsset(), fetched);
  fetched = RemoteSkinsUtility::RemoteSkinListAsset();
  m_game->World().SendApplicationPause(true);
  m_game->World().SendApplicationPause(false);
  Settle();
  EXPECT_NE(RemoteSkinsUtility::RemoteSkinListAsset(), fetched);
  EXPECT_EQ(heard.rules, heardAtStart + 2);
  EXPECT_EQ(heard.skins, 0);
  const auto& rules = *SkinUnlockRuleService::Rules();
  EXPECT_EQ(std::count_if(rules.begin(), rules.end(), [](const auto& r) { return r->RuleID() == "player.remote.duck"; }), 1);
}

// Content may not take over what shipped, nor set a price or progress the configuration
// would refuse: each such record is refused, logged, and the pack counts as not applied.
TEST_F(RemoteSkins, ContentThatWouldTakeOverShippedSkinsOrRulesIsRefused) {
  const std::vector<BundleFile> files{
      {"Duck", "PlayerSkin", "duck.json", Skin("player.duck")},
      {"Owl", "PlayerSkin", "owl.json", Skin("player.remote.owl")},
      {"ShippedId", "SkinUnlockRule", "a.rule", Rule("player.crow", 2, "player.remote.owl")},
      {"NoProgress", "SkinUnlockRule", "b.rule", Rule("player.remote.b", 0, "player.remote.owl")},
      {"NegativePrice", "SkinUnlockRule", "c.rule", Rule("player.remote.c", 2, "player.remote.owl", -50)},
      {"NotPlain", "SkinUnlockRule", "d.rule", Rule("player,remote", 2, "player.remote.owl")},
      {"NoSuchReward", "SkinUnlockRule", "e.rule", Rule("player.remote.e", 2, "player.remote.nobody")},
      {"Sound", "SkinUnlockRule", "f.rule", Rule("player.remote.f", 2, "player.remote.owl")}};
  Serve(files, files);
  StartGame();
  const auto crow = SkinUnlockRuleService::FindRuleWithID("player.crow");
  ASSERT_NE(crow, nullptr);
  const std::int32_t crowProgress = crow->RequiredProgress;
  Settle();
  EXPECT_FALSE(RemoteSkinsUtility::DidLoadRemoteSkins());
  EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID("player.crow"), crow);
  EXPECT_EQ(crow->RequiredProgress, crowProgress);
  for (const char* refused : {"player.remote.b", "player.remote.c", "player,remote", "player.remote.e"})
    EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID(refused), nullptr) << refused;
  // The shipped duck stays the shipped one; a sound rule of the pack is still taken.
  EXPECT_NE(PlayerSkinDatabaseService::Find("player.duck")->EggAsset.RuntimeKey(), "");
  EXPECT_NE(SkinUnlockRuleService::FindRuleWithID("player.remote.f"), nullptr);
}

// A skin of the maker's plain kind is no skin of this game: the apply stops there.
TEST_F(RemoteSkins, ASkinThatIsNoPlayerSkinStopsTheApplyBeforeTheRules) {
  const std::vector<BundleFile> files{
      {"Plain", "SkinnableObject", "plain.json", Skin("player.remote.plain")},
      {"PlainRule", "SkinUnlockRule", "plain.rule", Rule("player.remote.plain", 2, "player.duck")}};
  Serve(files, files);
  Heard heard;
  StartGame();
  Settle();
  EXPECT_FALSE(RemoteSkinsUtility::DidLoadRemoteSkins());
  EXPECT_EQ(PlayerSkinDatabaseService::Find("player.remote.plain"), nullptr);
  EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID("player.remote.plain"), nullptr);
  EXPECT_EQ(heard.skins + heard.rules, 0);
  EXPECT_TRUE(m_game->log.Contains("is not a player skin of this game"));
}

TEST_F(RemoteSkins, TheDownloadCacheIsClearedOncePerInstallation) {
  Serve(TwoSkinsThreeRules(), TwoSkinsThreeRules());
  StartGame();
  Settle();
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(yolkrise::RemoteSkinsManagerComponent::kDidClearAllCacheFlagKey, false));
  ASSERT_TRUE(std::filesystem::exists(engine::Addressables::CacheFolder() / "remote_skins"));
  // Started again on the same installation: the cached pack stays.
  auto* manager = m_game->World().FindObjectOfType<yolkrise::RemoteSkinsManagerComponent>();
  manager->StartRoutine(manager->InitialiseComponent());
  EXPECT_TRUE(std::filesystem::exists(engine::Addressables::CacheFolder() / "remote_skins"));
  // A new installation (the flag is gone): the cache is cleared.
  vantrel::SettingsStoreUtility::SetBool(yolkrise::RemoteSkinsManagerComponent::kDidClearAllCacheFlagKey, false);
  manager->StartRoutine(manager->InitialiseComponent());
  EXPECT_FALSE(std::filesystem::exists(engine::Addressables::CacheFolder() / "remote_skins"));
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(yolkrise::RemoteSkinsManagerComponent::kDidClearAllCacheFlagKey, false));
}

}  // namespace

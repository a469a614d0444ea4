/*
 * Checks that an address from a catalogue becomes a loaded asset or a live scene object, and that
 * nothing stays held once the object is gone. The fixture writes a small catalogue to a temporary
 * folder and builds a world whose game manager serves as the instantiator's context. That context,
 * the addressables and the paths are static state shared between tests, so they are set or reset
 * around each one. The tests go from calls that must fail, through loading and callbacks, to
 * instantiation handles, releasing and a prefab fetched over HTTP.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/startup/game_manager_component.hpp"
#include "core/utility/scene_object_utility.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/codec/sha256.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/asset_bundle_files.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::AssetReference;
using engine::GameObject;
using vantrel::assets::AddressedAssetInstantiator;
using vantrel::runtime::GameManagerComponent;

// A prefab and a text under addresses of the shipped catalogue, a world that can build
// prefabs, and the game manager as the instantiator's context.
class AssetInstantiation : public ::testing::Test {
 protected:
  // The members, game manager included, are already built when this runs. The reset comes after
  // the catalogue is written, so that addresses are looked up in this one.
  void SetUp() override {
    yolkrise::testing::WriteTextFile(m_assets.Path() / "skins" / "hat.json",
                                     R"({"name": "Hat", "transform": {"position": {"x": 1, "y": 2}, "rotation": 30},
                                         "children": [{"name": "Brim"}]})");
    yolkrise::testing::WriteTextFile(m_assets.Path() / "skins" / "note.txt", "a note");
    // The JSON library reads a braced list of pairs that start with a string as an object and
    // other lists as an array, so the extra braces around the two entries matter.
    const nlohmann::json catalogue{
        {"assets",
         {{{"address", "Skins/Hat"}, {"type", "Prefab"}, {"file", "skins/hat.json"}},
          {{"address", "Skins/Note"}, {"type", "Text"}, {"file", "skins/note.txt"}}}}};
    yolkrise::testing::WriteTextFile(m_assets.Path() / "catalogue.json", catalogue.dump());
    engine::Paths::SetPersistentDataPath(m_data.Path());
    engine::Addressables::Reset();
  }
  void TearDown() override {
    // Members are destroyed only after TearDown, so the static context is cleared while the
    // manager it points to still exists.
    AddressedAssetInstantiator::Init(nullptr);
    engine::Addressables::Reset();
    engine::Paths::Reset();
  }

  yolkrise::testing::TempDir m_data;
  yolkrise::testing::TempDir m_assets;
  // Declared after m_assets because it takes that folder's path when built; on the way out it is
  // destroyed first, before the folder.
  yolkrise::testing::ScopedResourcesRoot m_root{m_assets.Path()};
  engine::ComponentRegistry m_registry;
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.AddSystem<engine::SceneManager>(m_world, m_registry);
  GameManagerComponent& m_manager =
      m_world.CreateGameObject("GameManager").AddComponent<GameManagerComponent>();
};

TEST_F(AssetInstantiation, TheGameManagerBecomesTheContext) {
  EXPECT_EQ(AddressedAssetInstantiator::Context(), &m_manager);
  // No step follows, so the context must be cleared by the Destroy call itself.
  m_world.Destroy(&m_manager.GetGameObject());
  EXPECT_EQ(AddressedAssetInstantiator::Context(), nullptr);  // its routines would go with it
}

TEST_F(AssetInstantiation, WithoutAContextOrAReferenceTheCallbackGetsNoneAtOnce) {
  const AssetReference hat("Skins/Hat");
  struct Case {
    vantrel::runtime::IContext* context;
    AssetReference reference;
  };
  // One thing is missing per case: first the context, then the reference while the context is
  // valid. Init overrides the context the game manager had set.
  for (const Case& c : {Case{nullptr, hat}, Case{&m_manager, AssetReference()}}) {
    AddressedAssetInstantiator::Init(c.context);
    int calls = 0;
    const engine::RoutineHandle started = AddressedAssetInstantiator::InstantiateAsync(c.reference, [&](GameObject* o) {
      EXPECT_EQ(o, nullptr);
      ++calls;
    });
    EXPECT_FALSE(started);
    AddressedAssetInstantiator::LoadAssetAsync<engine::TextAsset>(c.reference, [&](std::shared_ptr<engine::TextAsset> a) {
      EXPECT_EQ(a, nullptr);
      ++calls;
    });
    // Both callbacks must have run inside their calls, as the world has not been stepped.
    EXPECT_EQ(calls, 2);
  }
  EXPECT_EQ(m_world.LiveObjectCount(), 1u);  // only the game manager
}

TEST_F(AssetInstantiation, LoadingGivesTheAssetOnlyAsItsOwnKind) {
  std::shared_ptr<engine::TextAsset> text;
  // Starts as a real prefab, so the null found at the end proves that the callback ran and
  // delivered null.
  std::shared_ptr<engine::Prefab> notAPrefab = std::make_shared<engine::Prefab>("x", "x", nullptr);
  AddressedAssetInstantiator::LoadAssetAsync<engine::TextAsset>(AssetReference("Skins/Note"),
                                                               [&](std::shared_ptr<engine::TextAsset> a) { text = a; });
  AddressedAssetInstantiator::LoadAssetAsync<engine::Prefab>(AssetReference("Skins/Note"),
                                                            [&](std::shared_ptr<engine::Prefab> p) { notAPrefab = p; });
  m_world.Step(1.0 / 60);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->bytes, "a note");
  EXPECT_EQ(notAPrefab, nullptr);
}

TEST_F(AssetInstantiation, ARoutineOnTheContextMakesTheObjectAtTheTopOfTheScene) {
  GameObject* made = nullptr;
  int calls = 0;
  const engine::RoutineHandle started =
      AddressedAssetInstantiator::InstantiateAsync(AssetReference("Skins/Hat"), [&](GameObject* o) {
        made = o;
        ++calls;
      });
  EXPECT_FALSE(started) << "nothing to wait for: the routine has ended";
  ASSERT_EQ(calls, 1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Hat(Clone)");
  EXPECT_EQ(made->GetTransform().Parent(), nullptr);
  // Without a parent the object keeps the placement in hat.json, position 1, 2 and rotation 30;
  // the next test shows a parent replacing it.
  EXPECT_EQ(made->GetTransform().LocalPosition(), (engine::Vec3{1, 2, 0}));  // its own placement
  EXPECT_FLOAT_EQ(made->GetTransform().LocalRotation(), 30.0f);
  EXPECT_NE(made->GetTransform().Find("Brim"), nullptr);

  int missing = 0;
  AddressedAssetInstantiator::InstantiateAsync(AssetReference("Skins/None"), [&](GameObject* o) {
    EXPECT_EQ(o, nullptr);
    ++missing;
  });
  AddressedAssetInstantiator::InstantiateAsync(AssetReference("Skins/Note"), [&](GameObject* o) {
    EXPECT_EQ(o, nullptr);  // a text is no prefab
    ++missing;
  });
  // The checks inside the callbacks would pass silently if these never ran, so the count proves
  // that each failed request still answers once.
  EXPECT_EQ(missing, 2);
}

TEST_F(AssetInstantiation, AnObjectForAParentSitsAtItsOriginAndGoesBackWhenReleased) {
  GameObject& stand = m_world.CreateGameObject("Stand");
  stand.GetTransform().SetPosition({5, 6, 0});
  stand.GetTransform().SetRotation(45.0f);
  vantrel::assets::SceneObjectInstantiation placed =
      AddressedAssetInstantiator::InstantiateObjectAsync(AssetReference("Skins/Hat"), &stand.GetTransform());
  ASSERT_TRUE(placed.IsDone());
  GameObject* hat = placed.Result().Get();
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->GetTransform().Parent(), &stand.GetTransform());
  // The prefab's own 1, 2 and 30 degrees are dropped for a parent, so the world position below is
  // exactly the stand's 5, 6.
  EXPECT_EQ(hat->GetTransform().LocalPosition(), (engine::Vec3{}));
  EXPECT_FLOAT_EQ(hat->GetTransform().LocalRotation(), 0.0f);
  EXPECT_EQ(hat->GetTransform().Position(), (engine::Vec3{5, 6, 0}));

  vantrel::assets::SceneObjectInstantiation byAddress = AddressedAssetInstantiator::InstantiateObjectAsync("Skins/Hat");
  ASSERT_TRUE(byAddress.Result());
  EXPECT_EQ(byAddress.Result()->GetTransform().Parent(), nullptr);
  // Both objects come from the same address, yet the count is 2: it follows the instances, not the
  // distinct assets.
  EXPECT_EQ(engine::Addressables::HeldAssetCount(), 2u);

  vantrel::runtime::SceneObjectUtility::ReleaseInstance(hat, true);
  vantrel::runtime::SceneObjectUtility::ReleaseInstance(byAddress.Result().Get(), true);
  // The handles turn empty and the holds drop to 0 before any step; the stand's child count is
  // checked only after one.
  EXPECT_FALSE(placed.Result());
  EXPECT_FALSE(byAddress.Result());
  EXPECT_EQ(engine::Addressables::HeldAssetCount(), 0u);
  m_world.Step(1.0 / 60);
  EXPECT_EQ(stand.GetTransform().ChildCount(), 0u);
}

// A level's looks go with its scene, destroyed rather than released: their prefabs go with
// them, however many levels come and go.
TEST_F(AssetInstantiation, InstancesDestroyedWithoutAReleaseHoldNothingOnceGone) {
  for (int level = 0; level < 100; ++level) {
    vantrel::assets::SceneObjectInstantiation made = AddressedAssetInstantiator::InstantiateObjectAsync("Skins/Hat");
    ASSERT_TRUE(made.Result());
    // Destroy rather than ReleaseInstance, with a step before the next round. If each round left
    // its hold behind, the count after the loop would be 101 instead of 1.
    m_world.Destroy(made.Result().Get());
    m_world.Step(1.0 / 60);
  }
  vantrel::assets::SceneObjectInstantiation kept = AddressedAssetInstantiator::InstantiateObjectAsync("Skins/Hat");
  ASSERT_TRUE(kept.Result());
  EXPECT_EQ(engine::Addressables::HeldAssetCount(), 1u) << "only the live instance";
  vantrel::runtime::SceneObjectUtility::ReleaseInstance(kept.Result().Get(), true);
  EXPECT_EQ(engine::Addressables::HeldAssetCount(), 0u);
}

// Keeps the outcome in fields, where the test can read it after the routine has ended.
class Waiter : public engine::Component {
  ENGINE_COMPONENT("Waiter")
 public:
  GameObject* got = nullptr;
  bool done = false;
  // Taken by value so that the handle lives in the coroutine's frame; a reference to the caller's
  // temporary would dangle once the routine suspends.
  engine::Routine Wait(vantrel::assets::SceneObjectInstantiation instantiation) {
    co_await instantiation;
    got = instantiation.Result().Get();
    done = true;
  }
};

// A caller's routine waits on the instantiation of a prefab that must first be downloaded.
TEST_F(AssetInstantiation, ACallersRoutineWaitsForAnObjectFromADownloadedBundle) {
  const std::vector<yolkrise::testing::BundleFile> files{
      {"Cape", "Prefab", "cape.json", R"({"name": "Cape", "children": [{"name": "Clasp"}]})"}};
  const std::string manifest = yolkrise::testing::BundleManifest(files);
  yolkrise::testing::LocalHttpServer server;
  yolkrise::testing::ServeBundle(server, "/cdn/capes", manifest, files);
  server.Start();
  // The hash is taken from the same string the server hands out, so any change to the manifest
  // must reach both.
  const nlohmann::json catalogue{
      {"bundles",
       {{{"name", "capes"}, {"url", server.Url("/cdn/capes")}, {"size", 64}, {"sha256", engine::Sha256Hex(manifest)}}}},
      {"assets", {{{"address", "Skins/Cape"}, {"bundle", "capes"}, {"name", "Cape"}}}}};
  yolkrise::testing::WriteTextFile(m_assets.Path() / "catalogue.json", catalogue.dump());
  // SetUp has already reset once for its own catalogue; this second reset makes the replaced file
  // count.
  engine::Addressables::Reset();
  auto& web = m_world.AddSystem<engine::WebRequestSystem>();

  auto& waiter = m_world.CreateGameObject("Waiter").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.Wait(AddressedAssetInstantiator::InstantiateObjectAsync("Skins/Cape")));
  // The download is still open, so the routine has really suspended; the prefabs read from disk in
  // the other tests are ready at once.
  EXPECT_FALSE(waiter.done);
  // Waiting for the transfers before each step keeps the result independent of network timing. The
  // limit of 20 frames turns a download that never finishes its work into a failed assertion
  // rather than an endless loop.
  for (int frame = 0; frame < 20 && !waiter.done; ++frame) {
    web.WaitForTransfers();
    m_world.Step(1.0 / 60);
  }
  ASSERT_TRUE(waiter.done);
  ASSERT_NE(waiter.got, nullptr);
  EXPECT_EQ(waiter.got->Name(), "Cape(Clone)");
  EXPECT_NE(waiter.got->GetTransform().Find("Clasp"), nullptr);
}

}  // namespace

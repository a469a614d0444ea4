/*
 * Drives a display component through loading, failing, mirroring, unloading and replacing skins.
 * The fixture writes templates and a catalogue into a temporary asset folder, and loads run as
 * routines that finish only as the world is stepped. Tests therefore start a load, step a few
 * frames and then inspect the instance under the display. What the component remembers of its last
 * request decides whether the next one loads at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/skins/skinnable_display_component.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/instantiation_world.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/set_field.hpp"

namespace {

using engine::AssetReference;
using vantrel::runtime::SkinnableDisplayComponent;
using vantrel::runtime::SkinnableObject;

// Two skins whose display templates exist ("Skins/Hat" scaled 2, "Skins/Cap") and one,
// "Skins/Cape", whose template is published only when a test says so.
class SkinDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    yolkrise::testing::WriteTextFile(m_rig.assets.Path() / "skins" / "hat.json",
                                     R"({"name": "Hat", "transform": {"scale": {"x": 2, "y": 2}}})");
    yolkrise::testing::WriteTextFile(m_rig.assets.Path() / "skins" / "cap.json", R"({"name": "Cap"})");
    yolkrise::testing::WriteTextFile(m_rig.assets.Path() / "skins" / "cape.json", R"({"name": "Cape"})");
    // Cape's template file is already on disk but is not in the catalogue, so a request for it
    // fails until Publish(true).
    Publish(false);
    engine::Paths::SetPersistentDataPath(m_data.Path());
    m_display = &m_rig.world.CreateGameObject("Display").AddComponent<SkinnableDisplayComponent>();
    // Placed away from the origin, so that a local position of 0 shows the instance sits at its
    // parent and not at the world's centre.
    m_display->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
  }
  // The persistent path is shared state and must not keep pointing at this test's temporary
  // folder.
  void TearDown() override { engine::Paths::Reset(); }

  // Rewrites the whole catalogue and then resets the addressables, so that look-ups after it go by
  // the new list. The order matters: the file has to be in place before anything reads it again.
  void Publish(bool withCape) {
    nlohmann::json assets = nlohmann::json::array(
        {{{"address", "Skins/Hat"}, {"type", "Prefab"}, {"file", "skins/hat.json"}},
         {{"address", "Skins/Cap"}, {"type", "Prefab"}, {"file", "skins/cap.json"}}});
    if (withCape) assets.push_back({{"address", "Skins/Cape"}, {"type", "Prefab"}, {"file", "skins/cape.json"}});
    yolkrise::testing::WriteTextFile(m_rig.assets.Path() / "catalogue.json", nlohmann::json{{"assets", assets}}.dump());
    engine::Addressables::Reset();
  }
  static SkinnableObject Skin(const std::string& address) {
    SkinnableObject skin;
    skin.SetAsset(AssetReference(address));
    return skin;
  }
  // Runs the load on the display's own object to its end.
  void Load(const SkinnableObject& skin, bool mirrored = false) {
    // The routine receives a pointer to the skin. Callers may pass a temporary, since it lives
    // until Load returns, after the steps that finish the loading.
    m_display->StartRoutine(m_display->LoadDisplayAsync(&skin, mirrored));
    Steps(3);
  }
  void Steps(int count) { m_rig.Step(count); }
  std::string Shown() const {
    const engine::GameObject* shown = m_display->CurrentDisplay();
    return shown ? shown->Name() : "none";
  }

  yolkrise::testing::TempDir m_data;
  yolkrise::testing::InstantiationWorld m_rig;
  SkinnableDisplayComponent* m_display = nullptr;
  int m_finished = 0;
  void CountFinished() { ++m_finished; }
  using Handler = vantrel::runtime::Delegate<void()>;
  // Binding a member function to this fixture gives handlers that count as the same one, which is
  // how adding it twice still yields a single subscription.
  Handler Counter() { return Handler::Bind<&SkinDisplay::CountFinished>(this); }
};

TEST_F(SkinDisplay, TheSameSkinTwiceLoadsOnceAndRaisesNothingTheSecondTime) {
  m_display->CurrentSkinDidFinishedLoading().Add(Counter());
  m_display->CurrentSkinDidFinishedLoading().Add(Counter());  // one subscription per handler
  const SkinnableObject hat = Skin("Skins/Hat");
  m_display->StartRoutine(m_display->LoadDisplayAsync(&hat, false));
  EXPECT_FALSE(m_display->HasLoaded());
  EXPECT_EQ(Shown(), "none");  // never in the frame that asks
  Steps(3);
  ASSERT_TRUE(m_display->HasLoaded());
  const engine::GameObject* first = m_display->CurrentDisplay();
  EXPECT_EQ(first->GetTransform().Parent(), &m_display->GetTransform());
  EXPECT_EQ(first->GetTransform().LocalPosition().x, 0.0f);
  EXPECT_EQ(first->GetTransform().LocalScale().x, 2.0f);  // as it came
  EXPECT_EQ(m_finished, 1);

  Load(hat);
  // The same instance is still in place, so the second request neither reloads nor rebuilds it,
  // and the finished count stays at 1.
  EXPECT_EQ(m_display->CurrentDisplay(), first);
  EXPECT_EQ(m_finished, 1);
}

TEST_F(SkinDisplay, AFailedLoadDropsItsSubscribersAndIsForgottenSoALaterRequestLoadsIt) {
  int failed = 0;
  m_display->CurrentSkinDidFailLoading().Add([&] { ++failed; });
  m_display->CurrentSkinDidFinishedLoading().Add(Counter());
  const SkinnableObject cape = Skin("Skins/Cape");
  Load(cape);
  EXPECT_FALSE(m_display->HasLoaded());
  EXPECT_FALSE(m_display->IsLoading());
  EXPECT_EQ(Shown(), "none");
  EXPECT_EQ(m_finished, 0);
  EXPECT_EQ(failed, 1);
  // The failed reference is cleared. If it were kept, the retry below would look like a repeat of
  // the current skin and be skipped.
  EXPECT_FALSE(m_display->Asset());

  Publish(true);
  Load(cape);  // asked again once it exists: loads, and the dropped handler stays uncalled
  EXPECT_TRUE(m_display->HasLoaded());
  EXPECT_EQ(Shown(), "Cape(Clone)");
  EXPECT_EQ(m_finished, 0);
}

// Cap's template sets no scale, so mirroring turns its x from 1 to -1 and leaves y and z alone.
// Hat then shows its own 2, which proves the flip belongs to one load and does not stick to the
// display.
TEST_F(SkinDisplay, AMirroredLoadIsFlippedAndTheNextPlainOneKeepsItsOwnScale) {
  Load(Skin("Skins/Cap"), true);
  const engine::Vec3 mirrored = m_display->CurrentDisplay()->GetTransform().LocalScale();
  EXPECT_EQ(mirrored.x, -1.0f);
  EXPECT_EQ(mirrored.y, 1.0f);
  EXPECT_EQ(mirrored.z, 1.0f);
  Load(Skin("Skins/Hat"), false);
  EXPECT_EQ(m_display->CurrentDisplay()->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(SkinDisplay, AfterAnUnloadTheSameSkinStaysAwayAndAnotherLoads) {
  const SkinnableObject hat = Skin("Skins/Hat");
  Load(hat);
  // Unloading removes the instance but not the memory of which skin was asked for. The same skin
  // is therefore still taken as handled, and only a different one brings the display back.
  m_display->UnloadCurrentDisplay();
  Steps(1);
  EXPECT_EQ(Shown(), "none");
  Load(hat);
  EXPECT_EQ(Shown(), "none");
  Load(Skin("Skins/Cap"));
  EXPECT_EQ(Shown(), "Cap(Clone)");
}

// The component keeps the last address and the last asset reference separately, and each form of
// request is compared only with its own. Loading by reference leaves the remembered address
// untouched.
TEST_F(SkinDisplay, AddressesAndReferencesAreRememberedApart) {
  m_display->StartRoutine(m_display->LoadDisplayAsync(std::string("Skins/Hat")));
  Steps(3);
  EXPECT_EQ(Shown(), "Hat(Clone)");
  EXPECT_EQ(m_display->CurrentAddress(), "Skins/Hat");
  EXPECT_FALSE(m_display->Asset());
  EXPECT_EQ(m_display->CurrentDisplay()->GetTransform().Parent(), &m_display->GetTransform());
  Load(Skin("Skins/Hat"));  // the reference form has not shown it: it loads
  EXPECT_EQ(Shown(), "Hat(Clone)");
  EXPECT_EQ(m_display->CurrentAddress(), "Skins/Hat");
  EXPECT_EQ(m_display->Asset().RuntimeKey(), "Skins/Hat");
  const engine::GameObject* shown = m_display->CurrentDisplay();
  // A repeated address and an empty one both end before any loading starts, so the instance on
  // show is kept.
  for (const std::string address : {"Skins/Hat", ""}) {
    m_display->StartRoutine(m_display->LoadDisplayAsync(address));
    EXPECT_FALSE(m_display->IsLoading()) << address;
  }
  Steps(2);
  EXPECT_EQ(m_display->CurrentDisplay(), shown);
}

TEST_F(SkinDisplay, ALaterLoadSupersedesOneUnderWayAndLeavesNothingBehind) {
  const SkinnableObject hat = Skin("Skins/Hat");
  const SkinnableObject cap = Skin("Skins/Cap");
  m_display->StartRoutine(m_display->LoadDisplayAsync(&hat, false));
  // Started before any frame has passed, so the first load is still pending when this one replaces
  // it.
  m_display->StartRoutine(m_display->LoadDisplayAsync(&cap, false));
  Steps(4);
  EXPECT_EQ(Shown(), "Cap(Clone)");
  // The name alone would not reveal a leftover Hat instance under the display; the child count
  // does.
  EXPECT_EQ(m_display->GetTransform().ChildCount(), 1u);
}

TEST_F(SkinDisplay, LoadOnStartShowsTheEditorsAssetOnTheFirstFrame) {
  auto& display = m_rig.world.CreateGameObject("Shown").AddComponent<SkinnableDisplayComponent>();
  // These fields are set by name before the first step, because the component reads them when it
  // starts.
  ASSERT_TRUE(yolkrise::testing::SetField(display, "_LoadOnStart", true));
  ASSERT_TRUE(yolkrise::testing::SetField(display, "_Asset", AssetReference("Skins/Cap")));
  Steps(4);
  ASSERT_NE(display.CurrentDisplay(), nullptr);
  EXPECT_EQ(display.CurrentDisplay()->Name(), "Cap(Clone)");
}

}  // namespace

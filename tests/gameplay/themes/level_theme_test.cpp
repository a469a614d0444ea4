/*
 * Runs the level theme code against small JSON assets that the fixture writes into a test world:
 * themes A, B and C, a database that lists them, and a sequence that points at the database. The
 * tests set a theme through the static LevelThemeService and then read the result from sprite
 * renderers, the live parallax object or the service's own queries. Components join the service on
 * their first frame, so a test calls Step after instantiating a prefab and before expecting it to
 * react. The database, the theme overlay, the transition terrain and the database facade each have
 * tests of their own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/level_theme_transition_terrain.hpp"
#include "gameplay/themes/level_themes_database_manager_component.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"
#include "gameplay/themes/theme_object_database.hpp"
#include "gameplay/parallax/theme_overlay_component.hpp"
#include "gameplay/themes/themed_sprite.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using yolkrise::LevelTheme;
using yolkrise::LevelThemeService;
using yolkrise::ThemedSpriteType;

// A theme whose block sprites are squares `size` pixels wide (so that each theme's are told
// apart by size) with its own arrow colour and parallax background.
std::string ThemeData(const std::string& key, int size, float arrowRed, bool withNextGrass) {
  // For size 10 this gives a rect of width 10 and height 10. Dirt and grass share it, while the
  // spike is a triangle as wide as the theme's size and 10 high.
  const std::string square = R"({"shape": "rect", "width": )" + std::to_string(size) + R"(, "height": )" +
                             std::to_string(size) + "}";
  // The object stays open until the return adds the last brace, so that the optional sprite can
  // still be appended. std::to_string writes six decimals, so 0.1f becomes 0.100000 and reads back
  // as the colour the tests compare with.
  std::string data = R"({"Key": ")" + key + R"(", "DirtBlockSprite": )" + square + R"(, "GrassBlockSprite": )" + square +
                     R"(, "SpikeBlockSprite": {"shape": "triangle", "width": )" + std::to_string(size) +
                     R"(, "height": 10}, "ArrowColor": {"r": )" + std::to_string(arrowRed) +
                     R"(, "g": 0.5, "b": 0.5, "a": 1}, "_ParallaxObject": {"asset": "Themes/)" + key + R"(/Parallax"})";
  if (withNextGrass) data += R"(, "NextGrassBlockSprite": {"shape": "circle", "width": )" + std::to_string(size) + ", \"height\": 4}";
  return data + "}";
}

// Fixture that writes the shared assets before each test body runs. Google Test builds a new one
// for each test, so files written by one test's fixture object are set up afresh for the next.
class LevelThemes : public ::testing::Test {
 protected:
  LevelThemes() {
    // B alone goes without a NextGrassBlockSprite, which lets the theme change test go from A to B
    // and see what happens to a sprite the new theme lacks.
    for (const auto& [key, size, red, next] : {std::tuple{"A", 10, 0.1f, true}, std::tuple{"B", 20, 0.9f, false},
                                               std::tuple{"C", 30, 0.4f, true}}) {
      m_world.Write(std::string("Themes/") + key + "/Theme.json", ThemeData(key, size, red, next));
      m_world.Write(std::string("Themes/") + key + "/Parallax.json",
                    std::string(R"({"name": ")") + key + R"(Parallax", "components": [{"type": "ParallaxBackgroundManagerComponent"}]})");
    }
    // The default is B at index 1 rather than the first entry, so an answer that fell back to the
    // first theme would be noticed. D counts as an entry, yet looking it up yields no theme.
    m_world.Write("Themes/Database.json", R"({"_DatabaseName": "Test", "_ThemeLabel": "theme", "_Themes": [
      {"ThemeKey": "A", "Path": "Themes/A/Theme"},
      {"ThemeKey": "B", "Path": "Themes/B/Theme", "IsDefault": true},
      {"ThemeKey": "C", "Path": "Themes/C/Theme"},
      {"ThemeKey": "D", "Path": ""}]})");
    m_world.Write("Themes/Sequence.json", R"({"_Database": {"asset": "Themes/Database"}})");
  }

  // The tests compare these pointers with the ones the database and service hand out, so they rely
  // on repeated loads of one path giving the same object.
  std::shared_ptr<const LevelTheme> Theme(const char* key) {
    return engine::Resources::Load<LevelTheme>(std::string("Themes/") + key + "/Theme");
  }
  std::shared_ptr<yolkrise::ThemeObjectDatabase> Database() {
    return engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/Database");
  }
  // A block of the type, showing a sprite of its own until a theme says otherwise.
  SpriteRenderer& Block(const char* name, ThemedSpriteType type) {
    // The name is both file name and object name, so blocks in one test need different names. The
    // 7 by 7 rounded sprite matches no theme's sprite, as those measure 10, 20 or 30 across.
    m_world.Write(std::string("Blocks/") + name + ".json",
                  std::string(R"({"name": ")") + name + R"(", "components": [
                    {"type": "SpriteRenderer", "fields": {"Sprite": {"shape": "rounded", "width": 7, "height": 7, "cornerRadius": 2}}},
                    {"type": "ThemedSprite", "fields": {"ThemedSpriteType": )" + std::to_string(static_cast<int>(type)) + "}}]}");
    GameObject* block = engine::InstantiatePrefab(std::string("Blocks/") + name);
    return *block->GetComponent<SpriteRenderer>();
  }
  // Gives null while the service has no parallax, so a caller can check for absence without
  // touching the component.
  GameObject* LiveParallax() {
    auto* parallax = LevelThemeService::GetParallax();
    return parallax ? &parallax->GetGameObject() : nullptr;
  }

  yolkrise::testing::PresentationWorld m_world;
};

TEST_F(LevelThemes, TheDatabaseFindsThemesByPlaceAndKeyWithTheDefaultOutsideTheList) {
  auto database = Database();
  ASSERT_TRUE(database);
  EXPECT_EQ(database->DatabaseName(), "Test");
  EXPECT_EQ(database->Count(), 4);
  // Valid places run from 0 to 3, so -1, 4 (one past the end) and 99 all fall outside and give the
  // default, B. These lookups also settle the default before Clear empties the list below.
  for (const int index : {-1, 4, 99}) EXPECT_EQ(database->GetAt(index), Theme("B")) << index;
  EXPECT_EQ(database->GetAt(2), Theme("C"));
  EXPECT_EQ(database->GetAt(3), nullptr);  // an entry without a path
  EXPECT_EQ(database->IndexOf(Theme("C").get()), 2);
  LevelTheme stranger;
  stranger.Key = "Z";
  EXPECT_EQ(database->IndexOf(&stranger), -1);
  EXPECT_EQ(database->Find("A"), Theme("A"));
  EXPECT_EQ(database->Find("D"), nullptr);
  EXPECT_EQ(database->Find("nope"), nullptr);
  database->Clear();
  EXPECT_EQ(database->Count(), 0);
  EXPECT_EQ(database->DefaultTheme(), Theme("B"));  // remembered from the first lookup
}

TEST_F(LevelThemes, WithoutADefaultEntryTheFirstThemeStandsIn) {
  m_world.Write("Themes/Plain.json", R"({"_Themes": [{"ThemeKey": "X"}, {"ThemeKey": "C", "Path": "Themes/C/Theme"}]})");
  auto plain = engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/Plain");
  EXPECT_EQ(plain->GetAt(-1), Theme("C"));
  auto empty = std::make_shared<yolkrise::ThemeObjectDatabase>();
  EXPECT_EQ(empty->GetAt(0), nullptr);
}

TEST_F(LevelThemes, AThemeChangeUpdatesTheThemedSpritesTheArrowsAndTheParallax) {
  SpriteRenderer& dirt = Block("Dirt", ThemedSpriteType::Dirt);
  SpriteRenderer& grass = Block("Grass", ThemedSpriteType::Grass);
  SpriteRenderer& spike = Block("Spike", ThemedSpriteType::Spike);
  SpriteRenderer& nextGrass = Block("NextGrass", ThemedSpriteType::NextGrass);
  SpriteRenderer& plain = Block("Plain", ThemedSpriteType::None);
  SpriteRenderer& arrow = Block("Arrow", ThemedSpriteType::Arrow);
  // Taken before a theme is set, as the yardstick for blocks that no theme has changed.
  const engine::Sprite own = plain.GetSprite();
  m_world.Step();  // the themed sprites' first frame: no theme yet, so nothing changes
  // The block of type None is counted too: it registers like the other five but keeps its own
  // sprite.
  EXPECT_EQ(LevelThemeService::ThemedSpriteCount(), 6u);
  EXPECT_EQ(dirt.GetSprite(), own);
  EXPECT_EQ(arrow.GetColor(), engine::Color::White());

  // No Step follows, because UpdateTheme changes the registered sprites and creates the parallax
  // before it returns.
  LevelThemeService::UpdateTheme(Theme("A"));
  EXPECT_EQ(dirt.GetSprite(), Theme("A")->DirtBlockSprite);
  EXPECT_EQ(grass.GetSprite(), Theme("A")->GrassBlockSprite);
  EXPECT_EQ(spike.GetSprite(), Theme("A")->SpikeBlockSprite);
  EXPECT_EQ(nextGrass.GetSprite(), Theme("A")->NextGrassBlockSprite);
  EXPECT_EQ(plain.GetSprite(), own);
  EXPECT_EQ(arrow.GetColor(), (engine::Color{0.1f, 0.5f, 0.5f, 1.0f}));
  GameObject* parallaxA = LiveParallax();
  ASSERT_NE(parallaxA, nullptr);
  EXPECT_EQ(parallaxA->Name(), "AParallax(Clone)");
  EXPECT_EQ(yolkrise::ParallaxUtility::Manager(), LevelThemeService::GetParallax());

  LevelThemeService::UpdateTheme(Theme("A"));  // the current theme again: nothing changes
  // The same object, not merely one of the same name, shows that the background was not built
  // again.
  EXPECT_EQ(LiveParallax(), parallaxA);

  LevelThemeService::UpdateTheme(Theme("B"));
  EXPECT_EQ(dirt.GetSprite(), Theme("B")->DirtBlockSprite);
  EXPECT_EQ(spike.GetSprite(), Theme("B")->SpikeBlockSprite);
  EXPECT_EQ(nextGrass.GetSprite(), Theme("A")->NextGrassBlockSprite);  // B has none: kept
  EXPECT_EQ(arrow.GetColor(), (engine::Color{0.9f, 0.5f, 0.5f, 1.0f}));
  ASSERT_NE(LiveParallax(), nullptr);
  EXPECT_EQ(LiveParallax()->Name(), "BParallax(Clone)");
  // The old background is only marked for destruction here, so its pointer can still be read.
  // Don't use it after the next Step.
  EXPECT_TRUE(parallaxA->IsPendingDestroy());

  // A block made later takes the current theme on its first frame; a destroyed one leaves.
  SpriteRenderer& late = Block("Late", ThemedSpriteType::Grass);
  m_world.world.Destroy(&dirt.GetGameObject());
  m_world.Step();
  EXPECT_EQ(late.GetSprite(), Theme("B")->GrassBlockSprite);
  // Six blocks less the destroyed dirt block plus the late one make six again. The dirt reference
  // must not be used from here on.
  EXPECT_EQ(LevelThemeService::ThemedSpriteCount(), 6u);
  EXPECT_EQ(m_world.log.CountAtLeast(engine::LogLevel::Error), 0);
}

TEST_F(LevelThemes, WithoutAThemeQueriesAnswerNoneAndWhiteAndForwardingDoesNothing) {
  EXPECT_FALSE(LevelThemeService::GetSpriteWithThemedSpriteType(ThemedSpriteType::Dirt).IsValid());
  EXPECT_EQ(LevelThemeService::GetArrowColor(), engine::Color::White());
  // Index 0 is also what an unset theme gives, so use GetCurrentTheme to tell whether a theme is
  // set.
  EXPECT_EQ(LevelThemeService::GetCurrentThemeIndex(), 0);
  EXPECT_EQ(LevelThemeService::GetSequenceThemeCount(), 0);
  LevelThemeService::LoadParallax();
  LevelThemeService::SetupParallaxForNextWorld();
  LevelThemeService::AnimateNextWorldParallax();
  LevelThemeService::SetupTranstionTerrain();
  LevelThemeService::AnimateTransitionTerrain();
  LevelThemeService::UpdateToRandomTheme();
  LevelThemeService::UpdateTheme(nullptr);
  EXPECT_EQ(LiveParallax(), nullptr);
  EXPECT_EQ(LevelThemeService::GetCurrentTheme(), nullptr);
}

TEST_F(LevelThemes, OnceAllLevelsAreFinishedThemesAreDrawnFromTheRepeatingSequence) {
  LevelThemeService::RegisterRepeatingThemeSequence(engine::Resources::Load<yolkrise::LevelThemeSequence>("Themes/Sequence"));
  EXPECT_EQ(LevelThemeService::GetSequenceThemeCount(), 4);
  // Sets a current theme first, because the loop reads its Key after each draw, and a draw of D
  // leaves whatever was there before.
  LevelThemeService::UpdateTheme(Theme("C"));
  EXPECT_EQ(LevelThemeService::GetCurrentThemeIndex(), 2);
  // A fixed seed makes the 40 draws the same on each run, so the test cannot pass or fail by
  // chance.
  engine::Random::InitState(7);
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    LevelThemeService::UpdateToRandomTheme();
    drawn.insert(LevelThemeService::GetCurrentTheme()->Key);
  }
  // The entry without a path names no theme and leaves the current one in place.
  EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(LevelThemes, TheOverlayCoversItsCamerasView) {
  m_world.Write("Overlay.json", R"({"name": "Overlay", "transform": {"scale": {"x": 3, "y": 3, "z": 2}}, "components": [
      {"type": "SpriteRenderer", "fields": {"Sprite": {"shape": "rect", "width": 200, "height": 100}}},
      {"type": "ThemeOverlayComponent", "fields": {"_OverlayCamera": {"ref": "Camera"},
        "_SpriteOverlay": {"ref": ".", "component": "SpriteRenderer"}}}],
    "children": [{"name": "Camera", "components": [{"type": "Camera", "fields": {"OrthographicSize": 5}}]}]})");
  GameObject* overlay = engine::InstantiatePrefab("Overlay");
  m_world.Step();
  const engine::Vec3 scale = overlay->GetTransform().LocalScale();
  // An orthographic size of 5 gives a view 10 units high and 10 / 720 * 1280 = 17.78 wide. The 200
  // by 100 sprite measures 2 by 1 units, so it needs scales of about 8.89 and 10. The depth scale
  // of 2 stays as the prefab set it.
  EXPECT_FLOAT_EQ(scale.x, 10.0f / 720.0f * 1280.0f / 2.0f);
  EXPECT_FLOAT_EQ(scale.y, 10.0f);
  EXPECT_FLOAT_EQ(scale.z, 2.0f);

  auto& component = *overlay->GetComponent<yolkrise::ThemeOverlayComponent>();
  // The new sprite is 1 unit square, so the width scale doubles to about 17.78 while the height
  // scale stays 10. The overlay is fitted again within this call, without a Step.
  component.UpdateSpriteOverlay(engine::SpriteLibrary::Shape(engine::SpriteShape::Rect, 100, 100, 100));
  EXPECT_FLOAT_EQ(overlay->GetTransform().LocalScale().y, 10.0f);
  EXPECT_FLOAT_EQ(overlay->GetTransform().LocalScale().x, 10.0f / 720.0f * 1280.0f);
  component.SetOverlayCameraActive(false);
  EXPECT_FALSE(component.OverlayCamera()->GetGameObject().ActiveSelf());
}

TEST_F(LevelThemes, TheTransitionTerrainSlidesItsMaskOnceRegistered) {
  // Both positions have z 1 while the mask starts at the origin, so even the final position
  // differs from a mask that was never moved.
  m_world.Write("Transition.json", R"({"name": "Transition", "components": [{"type": "LevelThemeTransitionTerrain", "fields": {
      "_NextWorldTerrainMask": {"ref": "Mask"}, "_InitialMaskPosition": {"x": 30, "y": 0, "z": 1},
      "_FinalMaskPostion": {"x": 0, "y": 0, "z": 1}}}], "children": [{"name": "Mask"}]})");
  GameObject* transition = engine::InstantiatePrefab("Transition");
  engine::Transform& mask = *transition->GetTransform().Find("Mask");
  LevelThemeService::SetupTranstionTerrain();  // not registered before its first frame
  EXPECT_EQ(mask.LocalPosition(), (engine::Vec3{}));
  m_world.Step();
  LevelThemeService::SetupTranstionTerrain();
  EXPECT_EQ(mask.LocalPosition(), (engine::Vec3{30, 0, 1}));
  LevelThemeService::AnimateTransitionTerrain();
  // 76 steps of 0.02 make 1.52 seconds, enough for the slide to reach its final position.
  m_world.Step(76, 0.02);
  EXPECT_EQ(mask.LocalPosition(), (engine::Vec3{0, 0, 1}));

  m_world.world.Destroy(transition);
  m_world.Step();
  LevelThemeService::SetupTranstionTerrain();  // gone: nothing to move, nothing to fail
}

TEST_F(LevelThemes, TheDatabaseFacadeAnswersOnceItsManagerHasStarted) {
  EXPECT_EQ(yolkrise::LevelThemesDatabaseUtility::Find("A"), nullptr);
  m_world.Write("Manager.json", R"({"name": "Themes", "components": [{"type": "LevelThemesDatabaseManagerComponent",
      "fields": {"_LevelThemesDatabase": {"asset": "Themes/Database"}}}]})");
  GameObject* object = engine::InstantiatePrefab("Manager");
  auto& manager = *object->GetComponent<yolkrise::LevelThemesDatabaseManagerComponent>();
  // Find is called straight afterwards without a Step, so the database has to be registered by the
  // time StartRoutine returns.
  manager.StartRoutine(manager.InitialiseComponent());
  EXPECT_EQ(yolkrise::LevelThemesDatabaseUtility::Find("A"), Theme("A"));
  EXPECT_EQ(yolkrise::LevelThemesDatabaseUtility::Find("D"), nullptr);
  yolkrise::LevelThemesDatabaseUtility::Clear();
  EXPECT_EQ(yolkrise::LevelThemesDatabaseUtility::Find("A"), nullptr);
  yolkrise::LevelThemesDatabaseUtility::Register(nullptr);
}

}  // namespace

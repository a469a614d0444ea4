/*
 * Checks which theme a level start puts in place: the current world's own theme while levels
 * remain, and a draw from a repeating sequence once they are finished. The fixture writes small
 * theme files into a temporary folder and registers the component types; Run then builds the world
 * packs, the level progression and the theme components, in that order. Tests move the current
 * level through LevelProgressionService, ask LevelThemeUpdateService for an update and read the
 * outcome from LevelThemeService. These services keep static state, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/levels/level_theme_update_component.hpp"
#include "gameplay/levels/level_theme_update_service.hpp"
#include "gameplay/themes/level_themes_database_manager_component.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::LevelProgressionService;
using yolkrise::LevelThemeService;

// A run with the level progression over two worlds of ten levels ("A" and "B" themed) and
// the theme components as start-up makes them.
class LevelThemeUpdate : public yolkrise::testing::PersistenceFixture {
 protected:
  LevelThemeUpdate() {
    LevelThemeService::Reset();
    for (const char* key : {"A", "B", "C"})
      yolkrise::testing::WriteTextFile(m_assets.Path() / "Themes" / (std::string(key) + ".json"),
                                       std::string(R"({"Key": ")") + key + "\"}");
    // The sequence and the prefab below both point at this one database by asset path. It lists no
    // theme "X", which the first test relies on for its world with an unknown theme.
    yolkrise::testing::WriteTextFile(m_assets.Path() / "Themes" / "Database.json", R"({"_Themes": [
      {"ThemeKey": "A", "Path": "Themes/A", "IsDefault": true}, {"ThemeKey": "B", "Path": "Themes/B"},
      {"ThemeKey": "C", "Path": "Themes/C"}]})");
    yolkrise::testing::WriteTextFile(m_assets.Path() / "Themes" / "Sequence.json", R"({"_Database": {"asset": "Themes/Database"}})");
    yolkrise::testing::WriteTextFile(m_assets.Path() / "Themes" / "Components.json", R"({"name": "Themes", "components": [
      {"type": "LevelThemesDatabaseManagerComponent", "fields": {"_LevelThemesDatabase": {"asset": "Themes/Database"}}},
      {"type": "LevelThemeUpdateComponent", "fields": {"_RepeatingLevelThemeSequence": {"asset": "Themes/Sequence"}}}]})");
    engine::RegisterComponents(m_registry);
    yolkrise::gameplay::RegisterComponents(m_registry);
  }
  ~LevelThemeUpdate() override {
    // The run ends before the services lose their registrations, and while the temporary folder, a
    // member, still exists.
    Stop();
    LevelProgressionService::Register(nullptr);
    yolkrise::LevelThemesDatabaseUtility::Register(nullptr);
    yolkrise::LevelThemeUpdateService::Register(nullptr);
    LevelThemeService::Reset();
  }

  // Builds one world of ten levels per theme id: {"A", "B", "X"} gives W1 levels 1 to 10, W2
  // levels 11 to 20 and W3 levels 21 to 30. A failed ASSERT leaves Run but not the test that
  // called it.
  void Run(std::vector<std::string> themeIds) {
    config->WorldPacks.clear();
    for (std::size_t w = 0; w < themeIds.size(); ++w)
      config->WorldPacks.push_back({"W" + std::to_string(w + 1), themeIds[w], 10, w == 0, 0, "", static_cast<int>(w) + 1});
    StartAndSettle();
    // InstantiatePrefab below is passed neither a world nor a registry; the scene manager is given
    // both here, so it has to come first.
    world->AddSystem<engine::SceneManager>(*world, m_registry);
    auto& root = world->CreateGameObject("Levels");
    root.AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>().Initialize(
        std::vector<yolkrise::LevelInfo>(10 * themeIds.size()));
    auto& packs = root.AddComponent<yolkrise::WorldPackManagerComponent>();
    auto& progression = root.AddComponent<yolkrise::LevelProgressionManagerComponent>();
    progression.SetWorldPackManager(&packs);
    const auto handle = progression.StartRoutine(progression.InitialiseComponent());
    // The theme components are made after the progression has had up to ten frames to finish its
    // start-up.
    for (int i = 0; i < 10 && progression.IsRoutineRunning(handle); ++i) Step();
    engine::GameObject* themes = engine::InstantiatePrefab("Themes/Components");
    ASSERT_NE(themes, nullptr);
    // No frame is stepped after this loop, so the tests depend on what the routines have done by
    // the time StartRoutine returns.
    for (engine::Component* c : themes->GetComponents<engine::Component>())
      if (auto* startUp = dynamic_cast<vantrel::runtime::IGameComponent*>(c)) c->StartRoutine(startUp->InitialiseComponent());
  }
  std::string CurrentKey() const {
    const auto theme = LevelThemeService::GetCurrentTheme();
    return theme ? theme->Key : "none";
  }
  void GoToLevel(int level) {
    // The level goes first, because UpdateWorldPack takes no level and has to work from the
    // current one.
    LevelProgressionService::SetCurrentClassicLevel(level);
    LevelProgressionService::UpdateWorldPack(true);
  }

  yolkrise::testing::TempDir m_assets;
  yolkrise::testing::ScopedResourcesRoot m_root{m_assets.Path()};
  engine::ComponentRegistry m_registry;
  engine::LogCapture m_log;
};

TEST_F(LevelThemeUpdate, EachLevelStartTakesItsWorldsThemeUntilEveryLevelIsFinished) {
  Run({"A", "B", "X"});
  // The count follows the database entries A, B and C, not the worlds, which name X and leave out
  // C.
  EXPECT_EQ(LevelThemeService::GetSequenceThemeCount(), 3);
  yolkrise::LevelThemeUpdateService::UpdateLevelThemeOnStart();
  EXPECT_EQ(CurrentKey(), "A");
  GoToLevel(14);
  yolkrise::LevelThemeUpdateService::UpdateLevelThemeOnStart();
  EXPECT_EQ(CurrentKey(), "B");

  // A world whose theme is unknown keeps the one in place and says so.
  GoToLevel(25);
  yolkrise::LevelThemeUpdateService::UpdateLevelThemeOnStart();
  EXPECT_EQ(CurrentKey(), "B");
  EXPECT_TRUE(m_log.Contains("World W3 names the level theme \"X\", which is not in the theme database"));

  // Past the last level the themes come from the repeating sequence, repeats allowed.
  GoToLevel(30);
  // One past the 30 existing levels. UpdateWorldPack is not called for it, so the last world pack
  // update is still the one for level 30.
  LevelProgressionService::SetCurrentClassicLevel(31);
  ASSERT_TRUE(LevelProgressionService::AllLevelsFinished());
  // A fixed seed makes the draws repeatable, and thirty of them leave ample room for each of the
  // three themes to turn up.
  engine::Random::InitState(3);
  std::set<std::string> drawn;
  for (int i = 0; i < 30; ++i) {
    yolkrise::LevelThemeUpdateService::UpdateLevelThemeOnStart();
    drawn.insert(CurrentKey());
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(LevelThemeUpdate, WithoutTheComponentALevelStartLeavesTheThemeAlone) {
  // Run was not called, so there is no update component, and the theme is still the empty one the
  // constructor's reset left.
  yolkrise::LevelThemeUpdateService::UpdateLevelThemeOnStart();
  EXPECT_EQ(CurrentKey(), "none");
}

}  // namespace

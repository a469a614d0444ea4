// Cost of one save-with-modifications of a well-filled save record, as the game does it after a
// level: the change, then on the next frame serialising, encoding and the safe write of the main
// and the backup file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/persistence_service.hpp"
#include "engine/loop/world.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSkins = 40;
constexpr int kProducts = 10;

// A record as a long-played game has it: many skins with progress, bought products.
void FillRecord(yolkrise::SaveFile& record) {
  record.CoinCount = 123456;
  record.TotalLayedEggCount = 98765;
  record.LevelProgressionData.CurrentClassicLevel = 250;
  record.LevelProgressionData.TotalLevelsFinished = 249;
  for (int i = 0; i < kSkins; ++i) {
    const std::string id = "player.skin" + std::to_string(i);
    record.SkinProgressionData.UnlockedPlayerSkins.push_back(id);
    record.SkinProgressionData.SetSkinProgress(id, i * 3, i % 2 == 0);
  }
  for (int i = 0; i < kProducts; ++i) record.BoughtIAP.Products.push_back({"product." + std::to_string(i)});
}

void SaveWithModifications(benchmark::State& state) {
  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::PersistenceService::Reset();  // a folder kept by an earlier run of the game in this process
  vantrel::AppConfigHolder::SetConfig(std::make_shared<yolkrise::SharedAppConfig>());
  {
    engine::World world;
    auto& manager = world.CreateGameObject("GameManager").AddComponent<yolkrise::PersistenceManagerComponent>();
    manager.StartRoutine(manager.InitialiseComponent());
    manager.HandleSceneLoaded("GameScene");
    world.Step(kFrame);
    yolkrise::PersistenceService::SaveWithModifications(FillRecord);
    world.Step(kFrame);

    for (auto _ : state) {
      yolkrise::PersistenceService::SaveWithModifications([](yolkrise::SaveFile& record) { ++record.CoinCount; });
      world.Step(kFrame);  // the deferred write
    }
    const auto folder = sandbox.DataPath() / yolkrise::PersistenceService::persistentDataFolderName;
    const auto main = folder / "YOLKRISE_SAVE_FILE";
    if (!std::filesystem::exists(main) || !std::filesystem::exists(folder / "YOLKRISE_SAVE_FILE.bak"))
      state.SkipWithError("the save files were not written");
    else
      state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(main));
  }
  yolkrise::PersistenceService::Reset();
  vantrel::AppConfigHolder::SetConfig(nullptr);
}

BENCHMARK(SaveWithModifications)->Unit(benchmark::kMicrosecond);

}  // namespace

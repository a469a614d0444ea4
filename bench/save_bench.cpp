// Cost of one save-with-modifications of a well-filled save record, as the game does it after a
// level: the change, then on the next frame serialising, encoding and the safe write of the main
// and the backup file.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <functional>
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

// The persistence manager in a world of its own on a sandboxed data folder, with a loaded and
// well-filled record.
class SaveRig {
 public:
  SaveRig() {
    yolkrise::PersistenceService::Reset();  // a folder kept by an earlier run of the game in this process
    vantrel::AppConfigHolder::SetConfig(std::make_shared<yolkrise::SharedAppConfig>());
    m_world = std::make_unique<engine::World>();
    auto& manager = m_world->CreateGameObject("GameManager").AddComponent<yolkrise::PersistenceManagerComponent>();
    manager.StartRoutine(manager.InitialiseComponent());
    manager.HandleSceneLoaded("GameScene");
    m_world->Step(kFrame);
    yolkrise::PersistenceService::SaveWithModifications(FillRecord);
    m_world->Step(kFrame);
  }
  ~SaveRig() {
    m_world.reset();
    yolkrise::PersistenceService::Reset();
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }
  SaveRig(const SaveRig&) = delete;
  SaveRig& operator=(const SaveRig&) = delete;

  /// The change, then the next frame, which writes it.
  void Save(const std::function<void(yolkrise::SaveFile&)>& change) {
    yolkrise::PersistenceService::SaveWithModifications(change);
    m_world->Step(kFrame);
  }
  std::filesystem::path Folder() const {
    return m_sandbox.DataPath() / yolkrise::PersistenceService::persistentDataFolderName;
  }

 private:
  yolkrise::testing::PersistentSandbox m_sandbox;
  std::unique_ptr<engine::World> m_world;
};

void SaveWithModifications(benchmark::State& state) {
  SaveRig rig;
  for (auto _ : state) rig.Save([](yolkrise::SaveFile& record) { ++record.CoinCount; });
  const auto main = rig.Folder() / "YOLKRISE_SAVE_FILE";
  if (!std::filesystem::exists(main) || !std::filesystem::exists(rig.Folder() / "YOLKRISE_SAVE_FILE.bak"))
    state.SkipWithError("the save files were not written");
  else
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(main));
}

BENCHMARK(SaveWithModifications)->Unit(benchmark::kMicrosecond);

double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// This thread's CPU time in the kernel (the safe writes' flushes and renames, mostly).
double ThreadSystemMicros() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) * 1e6 + static_cast<double>(usage.ru_stime.tv_usec);
}

// The save of what a player is paid or pays for, as the grant makes it: `reward:0` a coin
// reward (the coins changed), `reward:1` a purchase (remove-ads bought, and taken back for
// the next iteration, so that each iteration changes the record); then the next frame's
// write of both files. `cpu_us`: this thread's CPU time, `kernel_us` the part of it in the
// kernel (whose clock ticks coarsely: a mean over many iterations); `wall_us`: the time it took;
// `disk_share_pct`: the part of the wall time spent waiting, not computing (the disk).
void SaveOfARewardOrPurchase(benchmark::State& state) {
  const bool purchase = state.range(0) == 1;
  SaveRig rig;
  double cpu = 0.0;
  double wall = 0.0;
  const double kernelStart = ThreadSystemMicros();
  for (auto _ : state) {
    const double cpuStart = ThreadCpuMicros();
    const auto wallStart = std::chrono::steady_clock::now();
    rig.Save([purchase](yolkrise::SaveFile& record) {
      auto& products = record.BoughtIAP.Products;
      if (!purchase)
        record.CoinCount += 100;
      else if (products.empty() || products.back().ProductID != "com.vantrel.yolkriseandroid.noads.p3")
        products.push_back({"com.vantrel.yolkriseandroid.noads.p3", true});
      else
        products.pop_back();
    });
    cpu += ThreadCpuMicros() - cpuStart;
    wall += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
  }
  const double kernel = ThreadSystemMicros() - kernelStart;
  const auto n = static_cast<double>(state.iterations());
  state.counters["cpu_us"] = cpu / n;
  state.counters["kernel_us"] = kernel / n;
  state.counters["wall_us"] = wall / n;
  state.counters["disk_share_pct"] = wall > 0.0 ? 100.0 * (wall - cpu) / wall : 0.0;
}

BENCHMARK(SaveOfARewardOrPurchase)->ArgName("reward")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

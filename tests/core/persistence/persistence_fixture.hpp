#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/error_logger.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/security/save_data_encoder.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace yolkrise::testing {

/// Error reports of the persistence code, as the analytics layer would receive them.
class RecordingErrorLogger : public vantrel::analytics::IErrorLogger {
 public:
  void LogError(const std::string& error, std::map<std::string, std::string>*) override { errors.push_back(error); }
  std::vector<std::string> errors;
};

/// Starts and stops the game's persistence as separate runs of the game over one data folder.
class PersistenceFixture : public ::testing::Test {
 protected:
  PersistenceFixture() {
    config = std::make_shared<SharedAppConfig>();
    vantrel::AppConfigHolder::SetConfig(config);
    vantrel::analytics::ErrorLogger::Register(&errorLogger);
  }
  ~PersistenceFixture() override {
    Stop();
    vantrel::analytics::ErrorLogger::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }

  void SetHashCheck(bool on) { config->EnableFeatures.SaveFileHashMatching = on; }

  /// A start of the game up to the end of the persistence manager's start-up step.
  PersistenceManagerComponent& Start() {
    Stop();
    sandbox.Restart();
    world = std::make_unique<engine::World>();
    manager = &world->CreateGameObject("GameManager").AddComponent<PersistenceManagerComponent>();
    manager->StartRoutine(manager->InitialiseComponent());
    return *manager;
  }
  /// The end of a run: nothing more is written.
  void Stop() {
    world.reset();
    manager = nullptr;
    PersistenceService::Reset();
  }
  void LoadValidScene() { manager->HandleSceneLoaded("GameScene"); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(1.0 / 60.0);
  }
  /// Starts, lets saving begin and writes what the start asked for, as a normal run does.
  PersistenceManagerComponent& StartAndSettle() {
    Start();
    LoadValidScene();
    Step(2);
    return *manager;
  }

  std::filesystem::path Folder() const { return sandbox.DataPath() / "PersistentData"; }
  std::filesystem::path MainFile() const { return Folder() / "YOLKRISE_SAVE_FILE"; }
  std::filesystem::path BackupFile() const { return Folder() / "YOLKRISE_SAVE_FILE.bak"; }
  static std::string Read(const std::filesystem::path& file) { return engine::ReadWholeFile(file).value_or("<none>"); }
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(engine::WriteFileAtomically(file, text));
  }
  static std::string Encoded(const SaveFile& record) { return vantrel::security::SaveDataEncoder::Default().Encode(record); }
  static SaveFile WithCoins(int coins) {
    SaveFile record;
    record.CoinCount = coins;
    return record;
  }
  SaveFile& Record() { return *manager->SaveFile(); }

  // Declared before the world: the world's teardown may still reach them.
  PersistentSandbox sandbox;
  RecordingErrorLogger errorLogger;
  std::shared_ptr<SharedAppConfig> config;
  std::unique_ptr<engine::World> world;
  PersistenceManagerComponent* manager = nullptr;
};

}  // namespace yolkrise::testing

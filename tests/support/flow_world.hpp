#pragma once

#include "gameplay/game_state/ui_type.hpp"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/frame_stepping.hpp"
#include "tests/support/game_services.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

/// The game between its scenes: a start scene with the game manager's tree as the game has
/// it (persistence, reset manager, level database and progression, input, fever, score, egg
/// pools, the bird), a "GameScene" (and a "MiniGameScene" like it) made of the test's level objects, a level start that hands
/// the built level to the game flow, the camera controller and the stand-in screens, and the
/// shipped "EmptyScene" in between. The shipped assets are used but for the scenes, which the
/// test writes. Taps go through the input system; frames are stepped on the virtual clock.
class FlowWorld final : public FrameStepping {
 public:
  /// `levelObjects`: the game scene's own objects, as JSON objects separated by commas.
  explicit FlowWorld(std::string levelObjects, const std::function<void(SharedAppConfig&)>& tune = {});
  ~FlowWorld() override;
  FlowWorld(const FlowWorld&) = delete;
  FlowWorld& operator=(const FlowWorld&) = delete;

  /// Start-up of the game manager, then the game scene up to its title screen.
  void StartUp();
  /// Steps until the game scene's level was handed to the game flow `count` times in all.
  bool WaitForLevelLoads(int count, double seconds = 5.0);

  /// A finger touches the shown screen's main control (the title's start, the game over's
  /// restart, the level end's next level), else the middle of the screen, and lifts a frame later.
  void Tap();

  engine::World& World() { return *m_world; }
  /// The screen the game scene shows: its current one; the title before the first switch;
  /// none between scenes.
  UIType Shown() const;
  /// The text of an element of the game scene's screen (a path below the screen's object).
  std::string TextOf(UIType screen, const std::string& path) const;
  /// The scenes loaded since start-up, in order ("GameScene", "EmptyScene", ...).
  const std::vector<std::string>& LoadedScenes() const { return m_loadedScenes; }
  /// How often a game scene handed its built level to the game flow.
  int LevelLoads() const;

 private:
  engine::World& SteppedWorld() override { return *m_world; }

  PersistentSandbox m_sandbox;
  TempDir m_assets;
  ScopedResourcesRoot m_root;
  GameServices m_services;
  std::vector<std::string> m_loadedScenes;
  std::unique_ptr<engine::World> m_world;
  engine::SceneManager* m_scenes = nullptr;
  engine::InputSystem* m_input = nullptr;

 public:
  engine::LogCapture log;
};

}  // namespace yolkrise::testing

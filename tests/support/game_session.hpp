#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/frame_stepping.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace yolkrise::testing {

/// The game as the application runs it, in the test's process: every folder's components,
/// the start scene with the shipped configuration and content, physics and scripted input,
/// a fresh data folder, stepped frame by frame on the virtual clock. Nothing is drawn.
class GameSession final : public FrameStepping {
 public:
  static constexpr std::uint32_t kRandomSeed = 1;

  /// `atStartUp` runs once start-up is complete and before the first scene opens: the
  /// configuration and the save are loaded then, so a test may change them there.
  /// `dataFolder`: the data of an earlier run to start with (and keep), instead of none.
  explicit GameSession(std::function<void()> atStartUp = {}, std::filesystem::path dataFolder = {});
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Steps until the named scene is the active one and its objects had their first frame.
  bool StepUntilScene(const std::string& name, double seconds);
  /// Steps until `done` holds, at most `maxFrames` frames, waiting before each frame for the
  /// web transfers under way: frames are cheap, and on a busy machine hundreds of them can
  /// pass before a request reaches a local server.
  bool StepUntilTransfersAnswer(const std::function<bool()>& done, int maxFrames);

  std::string ActiveSceneName() const;
  engine::World& World() { return *m_world; }
  engine::ScriptedInput& Input() { return m_input->Script(); }
  PersistentSandbox& Sandbox() { return m_sandbox; }

  engine::LogCapture log;

 private:
  engine::World& SteppedWorld() override { return *m_world; }

  PersistentSandbox m_sandbox;
  bool m_logWasEnabled;
  engine::ComponentRegistry m_registry;
  std::function<void()> m_atStartUp;
  std::unique_ptr<engine::World> m_world;
  engine::InputSystem* m_input = nullptr;
};

}  // namespace yolkrise::testing

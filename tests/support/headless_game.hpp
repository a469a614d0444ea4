#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/game_session.hpp"
#include "engine/loop/world.hpp"
#include "tests/support/temp_dir.hpp"

namespace engine {
class RenderSystem;
}

namespace yolkrise::testing {

/// The game as the application runs it headless (the application's own session, with its
/// adverts), in a fresh data folder, stepped on the virtual clock.
class HeadlessGame {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  /// `windowed`: in a window when one can be opened, where the player closes an advert.
  /// `dataDir`: the data folder of an earlier game, for a start after a restart; a fresh
  /// one of its own without.
  explicit HeadlessGame(bool windowed = false, std::optional<std::filesystem::path> dataDir = std::nullopt);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::World& World() { return m_session->World(); }
  bool HasWindow() const { return m_session->Events() != nullptr; }
  bool StepUntil(const std::function<bool()>& done, double seconds);
  void StepSeconds(double seconds);
  /// The title of the game scene with a rewarded video loaded and the banner up.
  bool ReachTitleWithAdverts();
  /// Frames are drawn from the first picture on, at this size: drawing every frame is what
  /// takes a headless run its time. A size given before the first picture sets it.
  void DrawAt(int width, int height);
  /// Saves the frame as the application's --screenshot does.
  bool Screenshot(const std::filesystem::path& file);

 private:
  TempDir m_data;
  std::unique_ptr<app::GameSession> m_session;
  engine::RenderSystem* m_render = nullptr;
};

}  // namespace yolkrise::testing

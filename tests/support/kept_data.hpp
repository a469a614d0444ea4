#pragma once

#include <filesystem>

#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

// A game's data folder kept between two games, as a device keeps it between two runs.
class KeptData {
 public:
  void Keep(GameSession& game) {
    game.Step(3);  // the save written
    std::filesystem::copy(game.Sandbox().DataPath(), m_dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  /// Puts the kept folder under the new game before it loads anything.
  void Restore(GameSession& game) {
    std::filesystem::copy(m_dir.Path(), game.Sandbox().DataPath(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    game.Sandbox().Restart();
  }

 private:
  TempDir m_dir;
};

}  // namespace yolkrise::testing

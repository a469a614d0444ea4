#pragma once

#include <memory>
#include <string>

#include "engine/object/ref.hpp"
#include "gameplay/themes/level_theme.hpp"

namespace yolkrise {

class LevelThemesDatabaseManagerComponent;

/// Static entry to the theme database; answers none and does nothing while no manager is
/// registered.
class LevelThemesDatabaseUtility final {
 public:
  LevelThemesDatabaseUtility() = delete;

  static void Register(LevelThemesDatabaseManagerComponent* manager);
  static std::shared_ptr<const LevelTheme> Find(const std::string& key);
  static void Clear();

 private:
  static inline engine::Ref<LevelThemesDatabaseManagerComponent> s_manager;
};

}  // namespace yolkrise

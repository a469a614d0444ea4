/*
 * Links a theme database named in scene data to the static utility that forwards to it. Lookups
 * reach the database through this component, so they find themes only after its initialisation has
 * run.
 */
#pragma once

#include <memory>
#include <string>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/themes/theme_object_database.hpp"

namespace yolkrise {

/// Holds the database of every level theme and registers it with
/// `LevelThemesDatabaseUtility` at start-up.
class LevelThemesDatabaseManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                            public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("LevelThemesDatabaseManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  std::shared_ptr<const LevelTheme> Find(const std::string& key) const;
  void Clear();

  template <class V>
  friend void Fields(V& v, LevelThemesDatabaseManagerComponent& c) {
    v("_LevelThemesDatabase", c.m_database);
  }

 private:
  // Loaded when Find or Clear needs it, not at registration; while it gives no database, Find
  // answers none and Clear does nothing.
  engine::AssetRef<ThemeObjectDatabase> m_database;
};

}  // namespace yolkrise

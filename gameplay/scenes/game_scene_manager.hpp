#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/features/app_config_updated_event.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "gameplay/scenes/version_update_popup.hpp"
#include "gameplay/themes/level_theme_sequence.hpp"

namespace yolkrise {

/// The manager of the classic game scene, which is loaded anew for every level and every
/// restart. On its first frame it builds the current level from its saved checkpoint in
/// the current theme and hands it to the game flow; when the level to play is a mini-game
/// it goes straight on to it. It also decides the version-update popup.
class GameSceneManager : public BaseSceneManager {
  ENGINE_COMPONENT("GameSceneManager")
 public:
  static constexpr std::string_view DidDisplayVersionUpdatePopupKey = VersionUpdatePopup::kDidDisplayKey;
  static constexpr std::string_view PreviousLatestVersionStringKey = VersionUpdatePopup::kPreviousLatestVersionKey;

  /// The series of the level built by this scene.
  std::shared_ptr<LevelPieceSeries> CurrentSeries;

  LevelPieceSeriesGenerator* LevelGenerator() const { return m_levelGenerator.Get(); }

  /// Shows the "VersionUpdate" popup when a newer version is configured and it was not
  /// shown for it yet; never during a game.
  void CheckVersionUpdatePopup();
  void HandleNotificationDestination(NotificationDestination destination) override;
  /// Replaces the revive points (no step of the game calls it).
  void SetRevivePoints(const std::vector<engine::Vec3>& points);

  template <class V>
  friend void Fields(V& v, GameSceneManager& c) {
    Fields(v, static_cast<BaseSceneManager&>(c));
    v("_LevelGenerator", c.m_levelGenerator);
    v("_LevelThemeSequence", c.m_levelThemeSequence);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadLevel();
  void LoadCurrentLevelSeries();
  void HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);

  engine::Ref<LevelPieceSeriesGenerator> m_levelGenerator;
  engine::AssetRef<LevelThemeSequence> m_levelThemeSequence;
  VersionUpdatePopup m_versionUpdatePopup;
  bool m_observingConfig = false;
};

}  // namespace yolkrise

#pragma once

#include <memory>

#include "core/features/context.hpp"
#include "core/features/feature_list.hpp"
#include "core/features/feature_types.hpp"
#include "core/features/player_settings_data.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::features {

/// The second start-up path beside the game manager: a long-lived component that owns
/// the feature list. On its first frame it becomes the global context, starts the
/// main-thread queue, takes the player settings, records the application identity and
/// wakes and initialises the features; afterwards it drains the main-thread queue and
/// drives the features every frame and on pause and resume.
///
/// Its first frame must come before the game manager's (the components read the
/// configuration while they initialise): the scene data places it earlier.
class ApplicationContext : public runtime::VantrelBehaviour, public IContext {
  ENGINE_COMPONENT("ApplicationContext")
 public:
  std::shared_ptr<const PlayerSettingsData> PlayerSettings() const override { return m_playerSettings; }
  /// Settings given before the first frame (tests) are kept; otherwise the first frame
  /// loads the named resource "PlayerSettings".
  void SetPlayerSettings(std::shared_ptr<const PlayerSettingsData> settings) { m_playerSettings = std::move(settings); }

  /// May be absent: every feature call is skipped then.
  const std::shared_ptr<FeatureList>& Features() const { return m_features; }
  void SetFeatures(std::shared_ptr<FeatureList> features) { m_features = std::move(features); }

  engine::RoutineHandle StartRoutine(engine::Routine routine) override {
    return Component::StartRoutine(std::move(routine));
  }
  void StopRoutine(engine::RoutineHandle handle) override { Component::StopRoutine(handle); }
  void StopAllRoutines() override { Component::StopAllRoutines(); }

  /// Scene data gives the feature list, read through the installed feature types.
  template <class V>
  friend void Fields(V& v, ApplicationContext& c) {
    v("Features", c.m_features);
  }

 protected:
  void Start() override { StartRoutine(FirstFrame()); }
  /// The first-frame routine; the game's context runs the start routine inside its own.
  virtual engine::Routine FirstFrame() { return StartApplication(); }
  /// Steps 1 to 6 run within the first frame, then the routine waits one frame and ends.
  engine::Routine StartApplication();

  /// Work posted from other threads runs before the features' per-frame calls.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void TakePlayerSettings();

  std::shared_ptr<const PlayerSettingsData> m_playerSettings;
  std::shared_ptr<FeatureList> m_features;
};

}  // namespace vantrel::features

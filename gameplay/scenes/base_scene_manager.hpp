#pragma once

#include <set>

#include "core/effects/particles_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/flow/i_game_ui.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "gameplay/screens/transition_ui_controller.hpp"

namespace yolkrise {

/// The manager every playable scene has: it holds the scene's screens and a few scene
/// objects and switches screens by type. The game flow sees the scene through it. The
/// screens are the UI shell's; a screen the scene does not have reads as none, and
/// switching to it does nothing.
class BaseSceneManager : public vantrel::runtime::VantrelBehaviour, public IGameScene, public IGameUI {
 public:
  static constexpr const char* kNullControllerLine = "-=-=-=-=-=-=-=->>>> CURRENT UI CONTROLLER IS NULL!";
  static constexpr const char* kControllerLinePrefix = "-=-=-=-=-=-=-=->>>> CURRENT UI CONTROLLER IS ";

  BaseUIController* TitleScreenUIController() const override { return m_titleUI.Get(); }
  BaseUIController* LeaderboardUIController() const override { return m_leaderboardUI.Get(); }
  BaseUIController* PlayerSkinUIController() const override { return m_playerSkinUI.Get(); }
  BaseUIController* GameplayUIController() const override { return m_gameplayUI.Get(); }
  BaseUIController* GameOverUIController() const override { return m_gameOverUI.Get(); }
  BaseUIController* LevelEndUIController() const override { return m_levelEndUI.Get(); }
  BaseUIController* LevelEndUIMini() const override { return m_levelEndUIMini.Get(); }
  engine::GameObject* LevelGeneratorObject() const override { return m_levelGeneratorObject.Get(); }
  BaseUIController* ShareUIController() const override { return m_shareUI.Get(); }
  TransitionUIController* GetTransitionUIController() const override { return m_transitionUI.Get(); }
  ParticlesComponent* SpeedParticles() const override { return m_speedParticles.Get(); }
  engine::GameObject* LoadingUI() const override { return m_loadingUI.Get(); }
  BaseUIController* CurrentUIController() const override { return m_currentUIController.Get(); }
  BaseUIController* InteriorRoomsUIController() const override { return m_interiorRoomsUI.Get(); }
  BaseUIController* PassiveNarrativeUI() const { return m_passiveNarrativeUI.Get(); }
  BaseUIController* LevelProgressionUI() const { return m_levelProgressionUI.Get(); }

  /// The type last shown.
  UIType CurrentUIType() const { return m_currentUIType; }

  /// Records the type (also as the analytics' current screen) and switches its screen on.
  BaseUIController* ShowUI(UIType type) override;
  /// `ShowUI` answering the screen only when it is of the kind asked for.
  template <class T>
  T* ShowUIAs(UIType type) {
    return dynamic_cast<T*>(ShowUI(type));
  }
  void HideUI(UIType type) override;
  /// Hides the first, shows the second and makes it the current screen (logged); false when
  /// the scene lacks the second. Then a shown first screen stays, logged once (hiding it
  /// would leave the player with no control to leave by); without one the second's type is
  /// still taken as the current screen.
  bool SwapUI(UIType from, UIType to) override;

  void HandlePlayerDeath() override {}
  void HandleNotificationDestination(NotificationDestination) override {}
  void HandleStartButtonPressed() override {}

  template <class V>
  friend void Fields(V& v, BaseSceneManager& c) {
    v("_TitleUIController", c.m_titleUI);
    v("_LeaderboardUIController", c.m_leaderboardUI);
    v("_PlayerSkinUIController", c.m_playerSkinUI);
    v("_GameplayUIController", c.m_gameplayUI);
    v("_GameOverUIController", c.m_gameOverUI);
    v("_LevelEndUI", c.m_levelEndUI);
    v("_LevelEndUIMini", c.m_levelEndUIMini);
    v("_PassiveNarrativeUI", c.m_passiveNarrativeUI);
    v("_SpeedParticles", c.m_speedParticles);
    v("_TransitionUIController", c.m_transitionUI);
    v("_ShareUIController", c.m_shareUI);
    v("_LevelProgressionUI", c.m_levelProgressionUI);
    v("_LevelGeneratorObject", c.m_levelGeneratorObject);
    v("_LoadingUI", c.m_loadingUI);
    v("_InteriorRoomsUIController", c.m_interiorRoomsUI);
  }

 protected:
  /// Registers the manager with the game flow as its scene and its screens.
  void RegisterWithGameFlow();

 private:
  /// The screen of a type; none for `Unset`, for types without a screen and for unset ones.
  BaseUIController* ControllerOf(UIType type) const;

  /// The missing screens already logged.
  std::set<UIType> m_missingScreensLogged;
  engine::Ref<BaseUIController> m_titleUI;
  engine::Ref<BaseUIController> m_leaderboardUI;
  engine::Ref<BaseUIController> m_playerSkinUI;
  engine::Ref<BaseUIController> m_gameplayUI;
  engine::Ref<BaseUIController> m_gameOverUI;
  engine::Ref<BaseUIController> m_levelEndUI;
  engine::Ref<BaseUIController> m_levelEndUIMini;
  engine::Ref<BaseUIController> m_passiveNarrativeUI;
  engine::Ref<ParticlesComponent> m_speedParticles;
  engine::Ref<TransitionUIController> m_transitionUI;
  engine::Ref<BaseUIController> m_shareUI;
  engine::Ref<BaseUIController> m_levelProgressionUI;
  engine::Ref<engine::GameObject> m_levelGeneratorObject;
  engine::Ref<engine::GameObject> m_loadingUI;
  engine::Ref<BaseUIController> m_interiorRoomsUI;
  engine::Ref<BaseUIController> m_currentUIController;
  UIType m_currentUIType = UIType::Unset;
};

}  // namespace yolkrise

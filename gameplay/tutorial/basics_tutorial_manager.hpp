#pragma once

#include <string>
#include <string_view>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class PlayerController;

/// The hint that teaches the lay-egg control. It shows beside the bird at the start of each
/// level until the player has crossed a level end once (remembered in the settings store),
/// and wherever a level piece's tutorial trigger asks for it. While it shows, the bird's
/// sprite is hidden, the parallax background stands still and the speed particles pause.
class BasicsTutorialManager : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BasicsTutorialManager")
 public:
  static constexpr std::string_view kSettingsKey = "DidTutorialShownKey";
  /// Where the game flow shows the hint when a level loads.
  static constexpr engine::Vec2 kLevelStartPosition{-13.0f, 1.26f};

  /// The manager created last, or none.
  static BasicsTutorialManager* Manager();
  static bool IsShowingTutorial() { return s_isShowingTutorial; }

  /// The tutorial is still to be completed; read from the settings on the first frame.
  bool ShouldShowTutorial() const { return m_shouldShowTutorial; }
  bool WillTutorialShow() const { return m_shouldShowTutorial; }
  /// Shows the hint at the position once the bird's skin has loaded; nothing once the
  /// tutorial is completed or without a hint object.
  void ShowTutorial(PlayerController* player, engine::Vec2 position);
  /// The bird's skin has loaded: a show that waited for it happens now.
  void OnPlayerSkinLoaded();
  /// Shows the hint whether or not the tutorial is completed.
  void ForceShowTutorial(engine::Vec2 position);
  void HideTutorial();
  /// Remembers that the tutorial is done (the first level end); writes only the first time.
  void CompleteTutorial();
  engine::GameObject* TutorialObject() const { return m_tutorialObject.Get(); }

  /// Forgets the shared state (tests).
  static void Reset();

  /// How far above the bird the hint stands when the place asked for is out of view.
  static constexpr float kHeightAboveBird = 0.75f;

  template <class V>
  friend void Fields(V& v, BasicsTutorialManager& m) {
    v("_BasicsTutorialObject", m.m_tutorialObject);
    v("Offset", m.m_offset);
    v("_HintTextKey", m.m_hintTextKey);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The bird's sprite, hidden while the hint shows.
  void SetPlayerRendererActive(bool active);
  // The offset place asked for, or above the bird when that is out of view.
  engine::Vec3 VisibleHintPosition(engine::Vec2 position) const;
  const PlayerController* HintedPlayer() const;
  using LanguageChangedHandler = vantrel::runtime::Event<const std::string&>::Handler;
  LanguageChangedHandler LanguageHandler();
  void OnLanguageChanged(const std::string& language);
  void LocaliseHint();
  void StopFollowingLanguage();

  static inline engine::Ref<BasicsTutorialManager> s_manager;
  static inline bool s_isShowingTutorial = false;

  engine::Ref<engine::GameObject> m_tutorialObject;
  engine::Vec3 m_offset{};
  // The hint's text in the player's language, looked up at every showing so that a language
  // chosen since is followed; without a key the hint keeps the text of its scene data.
  std::string m_hintTextKey;
  bool m_followingLanguage = false;
  bool m_shouldShowTutorial = false;
  bool m_skinLoaded = false;
  bool m_showPending = false;
  engine::Ref<PlayerController> m_player;
  engine::Vec2 m_pendingPosition{};
};

}  // namespace yolkrise

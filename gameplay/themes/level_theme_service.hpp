#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "gameplay/themes/level_theme_sequence.hpp"
#include "gameplay/themes/themed_sprite_type.hpp"

namespace yolkrise {

class LevelThemeTransitionTerrain;
class ParallaxBackgroundManagerComponent;
class ThemedSprite;

/// The current level theme of the run of the application, the live parallax background
/// made for it, the themed sprites that follow it and the sequence of themes drawn from
/// once every regular level is finished. A missing theme, background or transition terrain
/// makes the forwarding operations do nothing; the queries then answer none and white.
class LevelThemeService final {
 public:
  LevelThemeService() = delete;

  static std::shared_ptr<const LevelTheme> GetCurrentTheme() { return s_currentTheme; }
  /// Makes the theme current: the parallax background is made anew for it and every themed
  /// sprite follows it. The current theme again, or none, changes nothing.
  static void UpdateTheme(std::shared_ptr<const LevelTheme> theme);
  /// A theme of the repeating sequence, drawn uniformly (repeats allowed).
  static void UpdateToRandomTheme();

  /// The current theme's sprite of the type; the empty sprite without a theme.
  static engine::Sprite GetSpriteWithThemedSpriteType(ThemedSpriteType type);
  /// The current theme's arrow colour; opaque white without a theme.
  static engine::Color GetArrowColor();

  static void AddThemedSpriteToList(ThemedSprite* sprite);
  static void RemoveThemedSpriteFromList(ThemedSprite* sprite);
  static std::size_t ThemedSpriteCount() { return s_themedSprites.size(); }

  /// Makes the current theme's parallax background when none is live.
  static void LoadParallax();
  /// Destroys the live parallax background.
  static void UnloadParallax();
  static ParallaxBackgroundManagerComponent* GetParallax();
  static std::shared_ptr<engine::Prefab> GetParallaxObject();
  static void SetupParallaxForNextWorld();
  static void AnimateNextWorldParallax();

  static void RegisterTransitionTerrain(LevelThemeTransitionTerrain* terrain);
  /// Forgets the transition terrain when it is this one.
  static void UnregisterTransitionTerrain(LevelThemeTransitionTerrain* terrain);
  static void SetupTranstionTerrain();
  static void AnimateTransitionTerrain();

  /// A later sequence replaces the earlier one.
  static void RegisterRepeatingThemeSequence(std::shared_ptr<const LevelThemeSequence> sequence) {
    s_repeatingSequence = std::move(sequence);
  }
  static std::int32_t GetSequenceThemeCount();
  /// 0 without a current theme, else its place in the repeating sequence (-1 when absent).
  static std::int32_t GetCurrentThemeIndex();

  /// Back to the state at launch (tests): no theme, no background, nothing registered.
  static void Reset();

 private:
  static inline std::vector<engine::Ref<ThemedSprite>> s_themedSprites;
  static inline std::shared_ptr<const LevelTheme> s_currentTheme;
  static inline engine::Ref<ParallaxBackgroundManagerComponent> s_parallax;
  static inline std::shared_ptr<const LevelThemeSequence> s_repeatingSequence;
  static inline engine::Ref<LevelThemeTransitionTerrain> s_transitionTerrain;
};

}  // namespace yolkrise

/*
 * Holds the current theme in static state and spreads it to the scene. A theme change removes the
 * old background, refreshes the listed sprites and builds the new background, while the sprites
 * read their image or colour back from this service. Transition calls go to the live background or
 * the registered terrain. Scene objects are held by Ref and checked at each use, so those already
 * gone are skipped; themes and the sequence are kept alive by shared pointers.
 */
#include "gameplay/themes/level_theme_service.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/random.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/themes/level_theme_transition_terrain.hpp"
#include "gameplay/themes/themed_sprite.hpp"

namespace yolkrise {

void LevelThemeService::UpdateTheme(std::shared_ptr<const LevelTheme> theme) {
  if (!theme || theme == s_currentTheme) return;
  // Must come before the refresh and LoadParallax, since both read the current theme from here.
  s_currentTheme = std::move(theme);
  // The old background has to go first, because LoadParallax makes nothing while one is live.
  UnloadParallax();
  // A copy: a sprite may leave the list while it follows the theme.
  const std::vector<engine::Ref<ThemedSprite>> sprites = s_themedSprites;
  for (const auto& sprite : sprites)
    if (ThemedSprite* s = sprite.Get()) s->UpdateSpriteToTheme();
  LoadParallax();
}

void LevelThemeService::UpdateToRandomTheme() {
  const std::int32_t count = GetSequenceThemeCount();
  // The count is also 0 when no sequence is registered, so the dereference below is reached only
  // with one.
  if (count <= 0) return;
  UpdateTheme(s_repeatingSequence->GetLevelThemeAtIndex(engine::Random::Range(0, count)));
}

engine::Sprite LevelThemeService::GetSpriteWithThemedSpriteType(ThemedSpriteType type) {
  return s_currentTheme ? s_currentTheme->GetSpriteWithThemedSpriteType(type) : engine::Sprite();
}

engine::Color LevelThemeService::GetArrowColor() {
  return s_currentTheme ? s_currentTheme->ArrowColor : engine::Color::White();
}

void LevelThemeService::AddThemedSpriteToList(ThemedSprite* sprite) {
  // Duplicates are not checked: a sprite added twice is refreshed twice per theme change, but one
  // removal erases both entries.
  if (sprite) s_themedSprites.emplace_back(sprite);
}

void LevelThemeService::RemoveThemedSpriteFromList(ThemedSprite* sprite) {
  if (!sprite) return;
  const engine::InstanceId id = sprite->GetInstanceId();
  // Entries of sprites already gone are dropped on the way.
  std::erase_if(s_themedSprites, [id](const engine::Ref<ThemedSprite>& s) { return s.Id() == id || !s; });
}

std::shared_ptr<engine::Prefab> LevelThemeService::GetParallaxObject() {
  return s_currentTheme ? s_currentTheme->ParallaxObject() : nullptr;
}

void LevelThemeService::LoadParallax() {
  if (s_parallax) return;
  const std::shared_ptr<engine::Prefab> prefab = GetParallaxObject();
  if (!prefab) return;
  engine::GameObject* made = engine::Instantiate(*prefab);
  if (!made) return;
  s_parallax = made->GetComponent<ParallaxBackgroundManagerComponent>();
  // Without the component the new object could not be reached through s_parallax for unloading, so
  // it is destroyed at once and a later load tries again.
  if (!s_parallax) {
    vantrel::runtime::LogUtility::Error("Parallax background {0} has no ParallaxBackgroundManagerComponent",
                                           prefab->Path());
    made->GetWorld().Destroy(made);
  }
}

void LevelThemeService::UnloadParallax() {
  if (ParallaxBackgroundManagerComponent* parallax = s_parallax.Get())
    parallax->GetGameObject().GetWorld().Destroy(&parallax->GetGameObject());
  // Cleared explicitly so that a LoadParallax straight after this does not depend on when the
  // destroyed object disappears.
  s_parallax.Reset();
}

ParallaxBackgroundManagerComponent* LevelThemeService::GetParallax() { return s_parallax.Get(); }

void LevelThemeService::SetupParallaxForNextWorld() {
  if (ParallaxBackgroundManagerComponent* parallax = s_parallax.Get()) parallax->SetupForNextWorldAnimation();
}

void LevelThemeService::AnimateNextWorldParallax() {
  if (ParallaxBackgroundManagerComponent* parallax = s_parallax.Get()) parallax->AnimateWorldTransition();
}

void LevelThemeService::RegisterTransitionTerrain(LevelThemeTransitionTerrain* terrain) {
  s_transitionTerrain = terrain;
}

void LevelThemeService::UnregisterTransitionTerrain(LevelThemeTransitionTerrain* terrain) {
  // The identity check matters when a new terrain registers before the old one is destroyed: the
  // old one's late call must not clear the new.
  if (terrain && s_transitionTerrain.Id() == terrain->GetInstanceId()) s_transitionTerrain.Reset();
}

void LevelThemeService::SetupTranstionTerrain() {
  if (LevelThemeTransitionTerrain* terrain = s_transitionTerrain.Get()) terrain->SetupForTerrainTransition();
}

void LevelThemeService::AnimateTransitionTerrain() {
  if (LevelThemeTransitionTerrain* terrain = s_transitionTerrain.Get()) terrain->AnimateTerrainTransition();
}

std::int32_t LevelThemeService::GetSequenceThemeCount() {
  return s_repeatingSequence ? s_repeatingSequence->GetThemeCount() : 0;
}

std::int32_t LevelThemeService::GetCurrentThemeIndex() {
  // Having no theme gives the same 0 as the first theme of the sequence; -1 is kept for a current
  // theme that the sequence lacks.
  if (!s_currentTheme) return 0;
  return s_repeatingSequence ? s_repeatingSequence->GetIndexOfTheme(s_currentTheme.get()) : -1;
}

// Drops the references only; a live background object is not destroyed here, unlike in
// UnloadParallax.
void LevelThemeService::Reset() {
  s_themedSprites.clear();
  s_currentTheme.reset();
  s_parallax.Reset();
  s_repeatingSequence.reset();
  s_transitionTerrain.Reset();
}

namespace {

// Each test starts from the default theme.
const engine::StaticReset kReset{&LevelThemeService::Reset};

}  // namespace

}  // namespace yolkrise

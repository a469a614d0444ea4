/*
 * Shows the current theme on a sprite renderer: arrows take the theme's colour, other types its
 * block sprite.
 */
#include "gameplay/themes/themed_sprite.hpp"

#include "engine/object/game_object.hpp"
#include "gameplay/themes/level_theme_service.hpp"

namespace yolkrise {

void ThemedSprite::Awake() {
  if (!m_spriteRenderer) m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ThemedSprite::Start() {
  // The list only brings later theme changes, so the theme already current is applied here first.
  UpdateSpriteToTheme();
  LevelThemeService::AddThemedSpriteToList(this);
}

void ThemedSprite::OnDestroy() { LevelThemeService::RemoveThemedSpriteFromList(this); }

void ThemedSprite::UpdateSpriteToTheme() {
  engine::SpriteRenderer* renderer = m_spriteRenderer.Get();
  if (!renderer) return;
  if (m_type == ThemedSpriteType::Arrow) {
    renderer->SetColor(LevelThemeService::GetArrowColor());
    return;
  }
  // Without a theme or a matching sprite, the renderer keeps its present image.
  if (engine::Sprite sprite = LevelThemeService::GetSpriteWithThemedSpriteType(m_type); sprite.IsValid())
    renderer->SetSprite(std::move(sprite));
}

}  // namespace yolkrise

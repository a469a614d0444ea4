/*
 * Requests an icon by skin key and puts the sprite that the callback delivers on the referenced
 * image. Both kinds of icon end in SetSprite, which also decides whether the image is visible.
 */
#include "economy/skin_icons/skin_preview_image_component.hpp"

#include "economy/skin_icons/skin_preview_utility.hpp"

namespace yolkrise {

void SkinPreviewImageComponent::Awake() {
  if (!m_toggleSpriteOnCreate) return;
  // An image that starts without a sprite is hidden until one arrives. With the toggle off, its
  // enabled state stays as it was set up.
  if (engine::ui::Image* image = m_image.Get()) image->SetEnabled(static_cast<bool>(image->GetSprite()));
}

void SkinPreviewImageComponent::ShowPlayerSkinIcon(const std::string& skinKey) {
  if (skinKey.empty() || skinKey == m_currentPreviewId) return;
  m_currentPreviewId = skinKey;
  // The callback captures a Ref instead of the raw pointer and does nothing when that Ref yields
  // null.
  engine::Ref<SkinPreviewImageComponent> self(this);
  SkinPreviewUtility::LoadPlayerSkinIcon(skinKey, [self](const SkinPreviewResult& result) {
    if (SkinPreviewImageComponent* component = self.Get()) component->SetSprite(result.ResultSprite);
  });
}

void SkinPreviewImageComponent::ShowPlayerEggSkinIcon(const std::string& skinKey) {
  if (skinKey.empty()) return;
  engine::Ref<SkinPreviewImageComponent> self(this);
  SkinPreviewUtility::LoadPlayerEggSkinIcon(skinKey, [self](const SkinPreviewResult& result) {
    if (SkinPreviewImageComponent* component = self.Get()) component->SetSprite(result.ResultSprite);
  });
}

void SkinPreviewImageComponent::SetSprite(const engine::Sprite& sprite) {
  engine::ui::Image* image = m_image.Get();
  if (!image) return;
  image->SetSprite(sprite);
  image->SetEnabled(static_cast<bool>(sprite));
}

}  // namespace yolkrise

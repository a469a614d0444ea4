#include "gameplay/themes/level_theme.hpp"

namespace yolkrise {

engine::Sprite LevelTheme::GetSpriteWithThemedSpriteType(ThemedSpriteType type) const {
  switch (type) {
    case ThemedSpriteType::Dirt: return DirtBlockSprite;
    case ThemedSpriteType::Grass: return GrassBlockSprite;
    case ThemedSpriteType::Spike: return SpikeBlockSprite;
    case ThemedSpriteType::NextGrass: return NextGrassBlockSprite;
    case ThemedSpriteType::NextDirt: return NextDirtBlockSprite;
    case ThemedSpriteType::None:
    case ThemedSpriteType::Arrow: break;
  }
  return {};
}

}  // namespace yolkrise

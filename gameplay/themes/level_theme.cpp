/*
 * Chooses a theme's block sprite by type and registers the reader that turns JSON text into a
 * theme asset.
 */
#include "gameplay/themes/level_theme.hpp"

#include "engine/assets/asset_readers.hpp"
#include "engine/serialization/json_fields.hpp"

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
  // ThemedSprite takes an empty sprite as a sign to keep the one it already shows.
  return {};
}

void RegisterLevelThemeKind() {
  engine::AssetReaders::Register("LevelTheme", [](std::string name, std::string bytes, std::string& error) {
    auto theme = std::make_shared<LevelTheme>();
    const std::vector<std::string> problems = engine::serialization::OverwriteFromJsonText(bytes, *theme);
    // One problem rejects the whole theme, and the partly filled object is dropped. With three
    // problems, the caller sees only the first.
    if (!problems.empty()) {
      error = problems.front();
      return engine::Asset();
    }
    return engine::Asset(std::move(name), std::move(theme));
  });
}

}  // namespace yolkrise

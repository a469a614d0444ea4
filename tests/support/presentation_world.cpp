/*
 * Prepares the assets root and component registry for a world that shows a run, and clears the
 * shared theme and sprite state at both ends.
 */
#include "tests/support/presentation_world.hpp"

#include "engine/register_components.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/themes/level_theme_service.hpp"

namespace yolkrise::testing {

namespace {
void ClearSharedState() {
  LevelThemeService::Reset();
  engine::SpriteLibrary::Clear();
}
}  // namespace

PresentationWorld::PresentationWorld(Assets assets)
    : m_root(assets == Assets::Shipped ? std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets" : m_dir.Path()) {
  ClearSharedState();
  // The scene manager was built with this registry before the body runs; both sets of components
  // are added now, before a test can load a scene.
  engine::RegisterComponents(m_registry);
  gameplay::RegisterComponents(m_registry);
}

PresentationWorld::~PresentationWorld() { ClearSharedState(); }

void PresentationWorld::Write(const std::string& relative, std::string_view text) const {
  // Goes to the temporary folder even when the shipped assets are the root.
  WriteTextFile(m_dir.Path() / relative, text);
}

}  // namespace yolkrise::testing

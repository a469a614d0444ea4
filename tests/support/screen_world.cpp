/*
 * Builds a complete headless world around the shipped assets, and drives it frame by frame for
 * screen tests. Construction relies on the order of the members: the assets folder is switched
 * first, the configuration is then read from it, and the registry exists before the world's scene
 * manager refers to it. The constructor body fills the registry, so prefabs can be made once it
 * has finished. The configuration, texts and screen size are process-wide and are put back by the
 * destructor.
 */
#include "tests/support/screen_world.hpp"

#include <stdexcept>

#include "core/config/app_config_holder.hpp"
#include "core/register_components.hpp"
#include "economy/timed/register_timed_components.hpp"
#include "services/monetisation/register_components.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/register_components.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/register_components.hpp"
#include "tests/support/shipped_configuration.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/localisation/language_entry.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/register_components.hpp"

namespace yolkrise::testing {

ScreenWorld::ScreenWorld() : ScreenWorld(1280, 720, false) {}

// `m_root` is declared before `config`, and has to be: ShippedConfiguration reads from the
// streaming-assets folder that `m_root` sets.
ScreenWorld::ScreenWorld(int width, int height, bool portuguese)
    : m_root(std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets"), config(ShippedConfiguration()) {
  vantrel::AppConfigHolder::SetConfig(config);
  engine::RegisterComponents(m_registry);
  core::RegisterComponents(m_registry);
  gameplay::RegisterComponents(m_registry);
  ui::RegisterComponents(m_registry);
  // The screens carry the economy's cooldowns (the coin generator, the skip button) and the
  // title the purchase layer's remove-ads button.
  economy::RegisterTimedComponents(m_registry);
  monetisation::RegisterComponents(m_registry);
  // The screen and the headless backend get the same size, so layout and rendered picture agree.
  engine::Screen::SetSize(width, height);
  render = &world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(width, height));
  const LanguageEntry language = portuguese ? LanguageEntry{"Português", "Localisation/pt-br.json", "pt-br", ""}
                                            : LanguageEntry{"English", "Localisation/en.json", "en", ""};
  // Texts left by an earlier world are dropped first; the chosen language is also the only one
  // offered.
  Localiser::Reset();
  Localiser::Init(language, {language});
}

ScreenWorld::~ScreenWorld() {
  // The world quits while the configuration, the texts and the assets folder are still in place,
  // since its objects may use them on the way out. The folder goes back last, when the members are
  // destroyed.
  world.Quit();
  vantrel::AppConfigHolder::SetConfig(nullptr);
  Localiser::Reset();
  engine::Screen::Reset();
}

engine::GameObject& ScreenWorld::Load(const std::string& prefab, bool active) {
  const auto data = engine::Resources::Load<engine::Prefab>(prefab);
  if (!data) throw std::runtime_error("no prefab " + prefab);
  engine::GameObject* object = engine::Instantiate(*data);
  if (!object) throw std::runtime_error("prefab " + prefab + " made nothing");
  // Applied after the prefab has been made, whatever state its data gives the root.
  object->SetActive(active);
  return *object;
}

void ScreenWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
}

void ScreenWorld::Tap(const engine::GameObject& element) {
  const engine::Vec2 at = UiTree::CentreOf(element);
  // A frame runs after each change, so that the press and the release are seen in different
  // frames.
  input.Script().BeginTouch(0, at);
  Step();
  input.Script().EndTouch(0);
  Step();
}

bool ScreenWorld::SaveScreenshot(const std::filesystem::path& file) {
  // Runs one more frame so that changes made since the last step are drawn; the clock moves on by
  // a sixtieth of a second.
  Step();
  return render->SaveScreenshot(file);
}

engine::GameObject* ScreenWorld::Find(const engine::GameObject& root, const std::string& path) {
  engine::Transform* found = root.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

bool ScreenWorld::Shown(const engine::GameObject& root, const std::string& path) {
  const engine::GameObject* object = Find(root, path);
  // A hidden parent counts as hidden too, even when the element itself is active.
  return object && object->ActiveInHierarchy();
}

std::string ScreenWorld::TextOf(const engine::GameObject& root, const std::string& path) {
  const engine::GameObject* object = Find(root, path);
  const auto* text = object ? object->GetComponent<BaseTextComponent>() : nullptr;
  // An empty result can mean a missing element, no text component or an empty text; use Find to
  // tell them apart.
  return text ? text->Text() : std::string();
}

}  // namespace yolkrise::testing

/*
 * Sets up popup tests around a throwaway assets folder that serves as the resources root. The
 * members create the folder, the root, the registry, the log capture and the world in that order;
 * the constructor then fills the folder, adds the popup manager, and wires a title screen into a
 * game scene. Tests show popups through the service or the manager, advance time with `Step` or
 * `StepSeconds`, and read the title's state to see the fade behind them. A popup written with
 * `WritePopup` has to be on disk before it is first shown.
 */
#pragma once

#include <string>

#include "core/register_components.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/popups/popup_manager_component.hpp"
#include "ui/register_components.hpp"

namespace yolkrise::testing {

// A world with the popup manager and a scene whose title screen fades two images, over an
// assets folder holding the shipped popups and localisation tables and the test's own popups
// (`WritePopup`). Frames run on the virtual clock at 60 a second.
class PopupWorld {
 public:
  PopupWorld() {
    // The scene manager was handed this registry before these calls ran, since it is a member
    // initialiser. They come first in the body so that the component types are known before any
    // template is loaded.
    engine::RegisterComponents(m_registry);
    core::RegisterComponents(m_registry);
    gameplay::RegisterComponents(m_registry);
    ui::RegisterComponents(m_registry);
    engine::Screen::SetSize(1280, 720);
    const auto shipped = std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets";
    // The copy is not recursive: `copy_file` throws on a subfolder, so these three folders have to
    // stay flat. They also have to exist before `WritePopup` adds to them.
    for (const char* folder : {"Data/UIPopup", "Prefabs/Popups", "Localisation"}) {
      std::filesystem::create_directories(m_dir.Path() / folder);
      for (const auto& file : std::filesystem::directory_iterator(shipped / folder))
        std::filesystem::copy_file(file.path(), m_dir.Path() / folder / file.path().filename());
    }
    manager = &world.CreateGameObject("Popups").AddComponent<PopupManagerComponent>();
    engine::GameObject& titleObject = world.CreateGameObject("Title");
    title = &titleObject.AddComponent<TitleScreenView>();
    // The order fixes the indices of `ElementAlpha`: 0 is the logo, 1 the button.
    for (const char* name : {"Logo", "Button"}) {
      auto& image = world.CreateGameObject(name, &titleObject.GetTransform()).AddComponent<engine::ui::Image>();
      elements.push_back(image);
    }
    // The field is set through the base class that declares it, and before `SwapUI` below, so that
    // the title already has its two images when it is shown.
    SetField(*static_cast<BaseUIController*>(title), "_UIElements", elements);
    scene = &world.CreateGameObject("Scene").AddComponent<BaseSceneManager>();
    SetField(*scene, "_TitleUIController", engine::Ref<BaseUIController>(title));
    // This sets static state that outlives the world, which is why the destructor has to clear it.
    GameFlowManager::SetGameScene(scene);
    scene->SwapUI(UIType::Unset, UIType::Title);
  }
  // The body runs before any member is destroyed, so the flow manager lets go of the scene while
  // the world that owns it still exists.
  ~PopupWorld() { GameFlowManager::SetGameScene(nullptr); }
  PopupWorld(const PopupWorld&) = delete;
  PopupWorld& operator=(const PopupWorld&) = delete;

  // A popup of the test's own: a canvas group, a close button and a controller of its name.
  void WritePopup(const std::string& name, bool queued, bool destroyAfterHide) const {
    // The link names the template without its extension. For "Gone" it is `UIPopupLink_Gone.json`,
    // pointing to `Prefabs/Popups/Gone`, and the template is written as `Gone.json`. The name goes
    // into the JSON as it is, so it must not need escaping.
    WriteTextFile(m_dir.Path() / ("Data/UIPopup/UIPopupLink_" + name + ".json"),
                  R"({"PopupName": ")" + name + R"(", "Template": "Prefabs/Popups/)" + name + R"("})");
    WriteTextFile(m_dir.Path() / ("Prefabs/Popups/" + name + ".json"),
                  R"({"name": ")" + name + R"(", "components": [
                    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"},
                    {"type": "Popup", "fields": {"Queued": )" + std::string(queued ? "true" : "false") +
                      R"(, "DestroyAfterHide": )" + (destroyAfterHide ? "true" : "false") +
                      R"(, "CloseButton": {"ref": "Close", "component": "Button"}}},
                    {"type": "BasePopupController", "fields": {"_PopupName": ")" + name + R"("}},
                    {"type": "DeviceButtonComponent", "fields": {"BackButtonPressedEvent": [
                      {"target": "", "component": "BasePopupController", "method": "HidePopup"}]}}],
                   "children": [{"name": "Close", "components": [
                     {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  // Adding 0.5 rounds to the nearest frame, where a bare cast could drop one to floating-point
  // error: 0.5 s gives 30.5, cut to 30 frames, and 0.1 s gives 6.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  float ElementAlpha(std::size_t i) const { return elements[i]->Alpha(); }

 private:
  // The order of the members matters. The root needs the folder's path, and destruction runs
  // backwards: the world goes first, then the registry, the root and last the folder.
  TempDir m_dir;
  ScopedResourcesRoot m_root{m_dir.Path()};
  engine::ComponentRegistry m_registry;

 public:
  // Declared before the world, so it also captures what is logged while the world is built and
  // torn down.
  engine::LogCapture log;
  engine::World world;
  // These references are initialised from `world` and must stay below it.
  engine::SceneManager& scenes = world.AddSystem<engine::SceneManager>(world, m_registry);
  engine::TweenSystem& tweens = engine::TweenSystem::Install(world);
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  PopupManagerComponent* manager = nullptr;
  TitleScreenView* title = nullptr;
  BaseSceneManager* scene = nullptr;
  std::vector<engine::Ref<engine::ui::Graphic>> elements;
};

}  // namespace yolkrise::testing

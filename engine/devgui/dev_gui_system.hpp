#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/system.hpp"
#include "engine/math/vec.hpp"

struct ImGuiContext;

namespace engine {

class RenderBackend;
class Texture;
class World;

/// The immediate-mode interface of the developer tools, over Dear ImGui. Each frame, after
/// `LateUpdate`, it feeds the frame's input (the pointer from the touches or the mouse, the
/// buttons, the wheel, typed text and the editing keys of `InputSystem`, so scripted input
/// drives it as a person does), runs every panel's drawing function, and keeps the drawn
/// triangles; the render system draws them over the game, in the window and headless alike,
/// screenshots included.
///
/// Panels are drawing functions that call the widgets of `engine/devgui/dev_gui.hpp`; a
/// component adds its panel when enabled and removes it when disabled, so a hidden tool
/// draws nothing and takes no clicks. Rectangles are in screen pixels from the top-left
/// corner, as the tools lay themselves out.
///
/// Only development builds compile it (the `YOLKRISE_DEV_TOOLS` build option).
class DevGuiSystem final : public System {
 public:
  DevGuiSystem();
  ~DevGuiSystem() override;
  DevGuiSystem(const DevGuiSystem&) = delete;
  DevGuiSystem& operator=(const DevGuiSystem&) = delete;

  /// Adds the system to the world and draws it through the world's render system, when it
  /// has one.
  static DevGuiSystem& Install(World& world);
  /// The current world's system; null without one (a panel's owner then draws nothing).
  static DevGuiSystem* Current();

  /// Adds `draw` as the panel of `owner`, drawn every frame after the panels added before
  /// it; replaces the owner's earlier panel.
  void AddPanel(const void* owner, std::function<void()> draw);
  void RemovePanel(const void* owner);
  std::size_t PanelCount() const { return m_panels.size(); }

  /// Whether the pointer is over a panel, or a panel holds it, this frame.
  bool WantsPointer() const { return m_wantsPointer; }
  /// Whether a screen point (pixels from the bottom-left, as touches come) is on a window
  /// drawn in the last frame: a touch beginning there is the tools', not the game's.
  bool IsOverWindow(Vec2 screen) const;
  /// The windows' calls report each window's place here while a frame is built.
  static void NoteWindow(float x, float y, float width, float height);
  /// How many frames have been built (a test steps until a panel has been laid out).
  std::uint64_t FramesBuilt() const { return m_framesBuilt; }

  void OnPostLateUpdate() override;
  /// Draws the last built frame into the backend.
  void Draw(RenderBackend& backend) const;

 private:
  struct Area {
    float x, y, width, height;  // from the top-left
  };
  struct Panel {
    const void* owner;
    std::function<void()> draw;
  };
  void FeedInput();
  void MakeFontTexture();

  ImGuiContext* m_context = nullptr;
  std::shared_ptr<const Texture> m_fontTexture;
  std::vector<Panel> m_panels;
  std::vector<const void*> m_drawing;  // the owners of the panels of the frame being built
  std::vector<Area> m_windows;  // of the last built frame
  std::vector<Area> m_building;  // of the frame being built
  bool m_wantsPointer = false;
  bool m_popupOpen = false;
  std::uint64_t m_framesBuilt = 0;
};

}  // namespace engine

#include "engine/devgui/dev_gui_system.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <imgui.h>

#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {

// Large enough to read on a phone-sized frame of 1280 x 720.
constexpr float kFontPixels = 18.0f;

// The keys a text field edits with, by the index ImGui is told they have.
constexpr KeyCode kEditingKeys[] = {KeyCode::Backspace, KeyCode::Delete, KeyCode::Return,
                                    KeyCode::Left,      KeyCode::Right,  KeyCode::Escape};

int ImGuiKeyOf(KeyCode key) {
  switch (key) {
    case KeyCode::Backspace: return ImGuiKey_Backspace;
    case KeyCode::Delete: return ImGuiKey_Delete;
    case KeyCode::Return: return ImGuiKey_Enter;
    case KeyCode::Left: return ImGuiKey_LeftArrow;
    case KeyCode::Right: return ImGuiKey_RightArrow;
    default: return ImGuiKey_Escape;
  }
}

// The system whose frame is being built, for the windows to report their places to.
DevGuiSystem* s_building = nullptr;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Every call into ImGui works on the current context; each system keeps its own, so that
// test worlds one after another never share one.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : m_previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(context); }
  ~ContextScope() { ImGui::SetCurrentContext(m_previous); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* m_previous;
};

}  // namespace

DevGuiSystem::DevGuiSystem() : m_context(ImGui::CreateContext()) {
  ContextScope scope(m_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // window places are the tools' own, nothing is kept between runs
  io.LogFilename = nullptr;
  for (KeyCode key : kEditingKeys) io.KeyMap[ImGuiKeyOf(key)] = static_cast<int>(key);
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = 3.0f;
  // Drawn over the game's own pictures and text, the tools stay readable only when nothing
  // shows through them.
  for (ImGuiCol colour : {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_Button, ImGuiCol_ButtonHovered,
                          ImGuiCol_ButtonActive, ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive,
                          ImGuiCol_Header, ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive})
    style.Colors[colour].w = 1.0f;
  MakeFontTexture();
}

DevGuiSystem::~DevGuiSystem() { ImGui::DestroyContext(m_context); }

DevGuiSystem& DevGuiSystem::Install(World& world) {
  DevGuiSystem& system = world.AddSystem<DevGuiSystem>();
  if (RenderSystem* render = world.GetSystem<RenderSystem>())
    render->SetOverlay([&system](RenderBackend& backend) { system.Draw(backend); });
  if (InputSystem* input = world.GetSystem<InputSystem>())
    input->SetPointerClaim([&system](Vec2 screen) { return system.IsOverWindow(screen); });
  return system;
}

bool DevGuiSystem::IsOverWindow(Vec2 screen) const {
  if (m_popupOpen) return true;  // an open drop-down list takes every touch until it closes
  const float x = screen.x, y = static_cast<float>(Screen::Height()) - screen.y;
  return std::any_of(m_windows.begin(), m_windows.end(), [x, y](const Area& a) {
    return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
  });
}

void DevGuiSystem::NoteWindow(float x, float y, float width, float height) {
  if (s_building) s_building->m_building.push_back({x, y, width, height});
}

DevGuiSystem* DevGuiSystem::Current() {
  World* world = World::TryCurrent();
  return world ? world->GetSystem<DevGuiSystem>() : nullptr;
}

void DevGuiSystem::AddPanel(const void* owner, std::function<void()> draw) {
  for (Panel& panel : m_panels)
    if (panel.owner == owner) {
      panel.draw = std::move(draw);
      return;
    }
  m_panels.push_back({owner, std::move(draw)});
}

void DevGuiSystem::RemovePanel(const void* owner) {
  std::erase_if(m_panels, [owner](const Panel& panel) { return panel.owner == owner; });
}

void DevGuiSystem::MakeFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code ec;
  ImFont* font = nullptr;
  if (std::filesystem::exists(FontCache::kDefaultFont, ec))
    font = io.Fonts->AddFontFromFileTTF(FontCache::kDefaultFont, kFontPixels);
  if (!font) {
    Log::Warning(std::string("Developer tools: the font ") + FontCache::kDefaultFont + " cannot be read; using the built-in one");
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    io.Fonts->AddFontDefault(&config);
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  std::shared_ptr<Texture> texture = Texture::Blank(width, height, "DevGuiFont");
  if (!texture || !pixels) {
    Log::Error("Developer tools: the font atlas could not be made");
    return;
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = pixels + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
      texture->SetPixel(x, y, p[0], p[1], p[2], p[3]);
    }
  m_fontTexture = std::move(texture);
  io.Fonts->SetTexID(const_cast<Texture*>(m_fontTexture.get()));
  io.Fonts->ClearTexData();  // the engine's texture holds the pixels now
}

void DevGuiSystem::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  World* world = World::TryCurrent();
  const double delta = world ? world->GetTime().UnscaledDeltaTime() : 0.0;
  io.DeltaTime = delta > 0.0 ? static_cast<float>(delta) : 1.0f / 60.0f;
  InputSystem* input = world ? world->GetSystem<InputSystem>() : nullptr;
  if (!input) return;

  // The first finger is the pointer (a click is a finger too); without one, the mouse.
  Vec2 pointer = input->MousePosition();
  bool pressed = input->GetMouseButton(0);
  if (!input->AllTouches().empty()) {
    const Touch& touch = input->AllTouches().front();
    pointer = touch.position;
    pressed = !IsOver(touch.phase);
  }
  io.MousePos = ImVec2(pointer.x, static_cast<float>(Screen::Height()) - pointer.y);
  io.MouseDown[0] = pressed;
  io.MouseDown[1] = input->GetMouseButton(1);
  io.MouseDown[2] = input->GetMouseButton(2);
  io.MouseWheel = input->ScrollDelta();
  for (KeyCode key : kEditingKeys)
    io.KeysDown[static_cast<int>(key)] = input->GetKey(key) || input->GetKeyDown(key);
  if (!input->TypedText().empty()) io.AddInputCharactersUTF8(input->TypedText().c_str());
}

void DevGuiSystem::OnPostLateUpdate() {
  if (!m_fontTexture) return;
  ContextScope scope(m_context);
  FeedInput();
  ImGui::NewFrame();
  // A panel's button may hide its own tool or another, or show one: each draws with a copy
  // of its function, and only while it is still added.
  m_drawing.clear();
  m_building.clear();
  s_building = this;
  for (const Panel& panel : m_panels) m_drawing.push_back(panel.owner);
  for (const void* owner : m_drawing) {
    auto it = std::find_if(m_panels.begin(), m_panels.end(), [owner](const Panel& panel) { return panel.owner == owner; });
    if (it == m_panels.end()) continue;
    const std::function<void()> draw = it->draw;
    draw();
  }
  s_building = nullptr;
  m_windows.swap(m_building);
  m_popupOpen = ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId);
  m_wantsPointer = ImGui::GetIO().WantCaptureMouse;
  ImGui::Render();
  ++m_framesBuilt;
}

}  // namespace engine

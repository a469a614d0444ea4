/*
 * Draws a frame by clearing the target, running one sorted list of enabled renderers through each
 * camera's viewport, then drawing the screen-space renderers and the overlay over the full window.
 * The loop, screenshots and captures share this path through DrawFrame, and OnRender alone
 * presents the result. The backend's size is copied to Screen on input and again at the start of
 * each draw, so layout and drawing agree on it.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sdl_color.hpp"
#include "engine/render/solid_fill.hpp"

namespace engine {

namespace {
void SetDrawColor(SDL_Renderer* renderer, Color c) {
  const SDL_Color sdl = ToSdlColor(c);
  SDL_SetRenderDrawColor(renderer, sdl.r, sdl.g, sdl.b, sdl.a);
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend)) {
  // The backend must not be null: the next line already reads its size.
  assert(m_backend && "the application falls back to the headless backend when the window fails");
  UpdateScreenSize();
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::UpdateScreenSize() { Screen::SetSize(m_backend->Width(), m_backend->Height()); }

void RenderSystem::OnInput() { UpdateScreenSize(); }

void RenderSystem::OnRender() {
  if (!m_drawsEachFrame) return;
  DrawFrame();
  m_backend->Present();
}

// Prepare runs on each renderer before sorting, because the culling and drawing that follow need
// sizes that may depend on fonts. The list is built once a frame and reused by every camera and by
// the screen pass.
std::vector<const Renderer*> RenderSystem::SortedRenderers() {
  std::vector<const Renderer*> renderers;
  for (const Renderer* r : Renderer::EnabledRenderers()) {
    r->Prepare(m_fonts);
    renderers.push_back(r);
  }
  DrawOrder([this](std::string_view layer) { return m_layers.OrderOf(layer); }).Sort(renderers);
  return renderers;
}

void RenderSystem::DrawFrame() {
  SDL_Renderer* sdl = m_backend->Renderer();
  UpdateScreenSize();
  const int width = m_backend->Width(), height = m_backend->Height();
  SDL_RenderSetViewport(sdl, nullptr);
  SDL_RenderSetClipRect(sdl, nullptr);
  SetDrawColor(sdl, m_clearColor);
  SDL_RenderClear(sdl);

  const std::vector<const Renderer*> renderers = SortedRenderers();
  for (const Camera* camera : Camera::AllCameras()) {
    // In a window 600 pixels high, a camera rectangle with y 0 and height 150 gets a viewport y of
    // 600 - 0 - 150 = 450, the bottom quarter in SDL's terms.
    const Rect pixels = camera->PixelRect();
    // Screen rectangles count from the bottom, SDL's from the top.
    const SDL_Rect viewport{static_cast<int>(std::lround(pixels.x)),
                            static_cast<int>(std::lround(static_cast<float>(height) - pixels.y - pixels.height)),
                            static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
    // Rounding can empty a thin view: a width of 0.4 becomes 0.
    if (viewport.w <= 0 || viewport.h <= 0) continue;
    SDL_RenderSetViewport(sdl, &viewport);
    // SDL measures the clip rectangle from the viewport's corner, so it starts at 0, 0 and not at
    // the viewport's position.
    const SDL_Rect clip{0, 0, viewport.w, viewport.h};
    SDL_RenderSetClipRect(sdl, &clip);
    // A fill stays inside this viewport, whereas SDL_RenderClear ignores it and would wipe what
    // earlier cameras drew.
    if (camera->ClearFlags() == CameraClearFlags::SolidColor) FillSolid(sdl, nullptr, ToSdlColor(camera->BackgroundColor()));
    const DrawContext context(sdl, m_backend->Uploads(), m_fonts, camera, viewport.w, viewport.h);
    for (const Renderer* r : renderers) {
      if (r->InScreenSpace() || !camera->Shows(r->GetGameObject().Layer())) continue;
      if (!camera->IsVisible(r->GetBounds())) continue;
      r->Draw(context);
    }
  }

  // Without this reset the screen pass and the overlay would be confined to the last camera's
  // rectangle.
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_RenderSetViewport(sdl, nullptr);
  const DrawContext screen(sdl, m_backend->Uploads(), m_fonts, nullptr, width, height);
  for (const Renderer* r : renderers)
    if (r->InScreenSpace()) r->Draw(screen);
  if (m_overlay) m_overlay(*m_backend);

  m_backend->Uploads().Prune();
  // Screenshots and captures count as well, since they draw through here.
  ++m_framesDrawn;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
  // Draws afresh, so the picture is current even when drawing each frame is switched off.
  DrawFrame();
  return m_backend->SavePng(path);
}

std::optional<std::string> RenderSystem::CapturePng() {
  DrawFrame();
  return m_backend->EncodeRgbPng();
}

}  // namespace engine

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_render.h>
#include <imgui.h>

#include "engine/devgui/dev_gui_system.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {

// ImGui's clip rectangle in whole pixels of the frame; empty when nothing of it is on it.
SDL_Rect ClipOf(const ImVec4& clip, int width, int height) {
  const int left = std::max(0, static_cast<int>(std::floor(clip.x)));
  const int top = std::max(0, static_cast<int>(std::floor(clip.y)));
  const int right = std::min(width, static_cast<int>(std::ceil(clip.z)));
  const int bottom = std::min(height, static_cast<int>(std::ceil(clip.w)));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

// ImGui hands its frame over as lists of indexed triangles, each command a run of them with
// a texture and a clip rectangle: SDL's geometry call draws each run as it is, so the
// software renderer of a headless run draws exactly what a window shows.
void DevGuiSystem::Draw(RenderBackend& backend) const {
  if (!m_fontTexture || m_framesBuilt == 0) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(m_context);
  const ImDrawData* data = ImGui::GetDrawData();
  SDL_Renderer* renderer = backend.Renderer();
  if (data && data->Valid && renderer) {
    SDL_Texture* font = backend.Uploads().Get(m_fontTexture);
    const int width = backend.Width(), height = backend.Height();
    SDL_RenderSetViewport(renderer, nullptr);
    static_assert(sizeof(ImU32) == sizeof(SDL_Color), "ImGui's packed colour is SDL's R, G, B, A bytes");
    for (int list = 0; list < data->CmdListsCount; ++list) {
      const ImDrawList* commands = data->CmdLists[list];
      for (const ImDrawCmd& command : commands->CmdBuffer) {
        if (command.UserCallback || command.ElemCount == 0) continue;
        const SDL_Rect clip = ClipOf(command.ClipRect, width, height);
        if (clip.w == 0 || clip.h == 0) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        const ImDrawVert* vertices = commands->VtxBuffer.Data + command.VtxOffset;
        const int vertexCount = commands->VtxBuffer.Size - static_cast<int>(command.VtxOffset);
        SDL_Texture* texture = command.TextureId == static_cast<ImTextureID>(const_cast<Texture*>(m_fontTexture.get())) ? font : nullptr;
        SDL_RenderGeometryRaw(renderer, texture, &vertices->pos.x, sizeof(ImDrawVert),
                              reinterpret_cast<const SDL_Color*>(&vertices->col), sizeof(ImDrawVert), &vertices->uv.x,
                              sizeof(ImDrawVert), vertexCount, commands->IdxBuffer.Data + command.IdxOffset,
                              static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
      }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  ImGui::SetCurrentContext(previous);
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/platform/video_session.hpp"
#include "engine/render/render_backend.hpp"

namespace engine {

/// Draws into a surface in memory with SDL's software renderer: no display needed, and the
/// frame can still be saved as a PNG.
class HeadlessBackend final : public RenderBackend {
 public:
  /// Null (logged) when the surface or its renderer cannot be made.
  static std::unique_ptr<HeadlessBackend> Create(int width, int height);
  ~HeadlessBackend() override;

  bool IsHeadless() const override { return true; }
  /// A new frame of another size, as a resized window gives: what was uploaded is uploaded
  /// again. False (logged, the old frame kept) when it cannot be made.
  bool Resize(int width, int height);
  /// The frame in memory, as ARGB8888: SDL's software blits into it are faster than into
  /// RGBA32 (`ReadPixels` gives RGBA32).
  SDL_Surface* Surface() const { return m_surface; }

 private:
  explicit HeadlessBackend(SDL_Surface* surface);
  // A frame and its renderer, or none (logged).
  static SDL_Surface* MakeSurface(int width, int height);
  static SDL_Renderer* MakeRenderer(SDL_Surface* surface);

  VideoSession m_video{VideoSession::Driver::Dummy};
  SDL_Surface* m_surface;
};

}  // namespace engine

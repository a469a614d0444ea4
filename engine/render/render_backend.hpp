#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture_uploads.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

/// Where frames are drawn: an SDL renderer with its uploaded textures. The window and the
/// headless backend differ only in what the renderer draws into, so one drawing path
/// serves both.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  SDL_Renderer* Renderer() const { return m_renderer; }
  TextureUploads& Uploads() { return *m_uploads; }
  /// Pixel size of the drawing surface (the window's drawable area follows resizing).
  int Width() const;
  int Height() const;
  virtual bool IsHeadless() const = 0;
  /// Shows the finished frame (the window) or completes it in memory (headless: the
  /// software renderer batches its commands until then).
  void Present();

  /// The pixels drawn so far in this frame, as an RGBA32 surface; null on failure.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> ReadPixels() const;
  /// Writes the pixels drawn so far as a PNG. Written beside the target and renamed over it,
  /// so a failed write leaves an older file whole. False (logged) on failure.
  bool SavePng(const std::filesystem::path& path) const;
  /// The pixels drawn so far as PNG bytes, 8-bit red, green and blue without alpha (what a
  /// shared picture holds); nothing (logged) when the frame cannot be read or encoded.
  std::optional<std::string> EncodeRgbPng() const;

 protected:
  RenderBackend() = default;
  /// Takes the renderer; textures are uploaded to it from now on.
  void Attach(SDL_Renderer* renderer);
  /// Destroys the uploads and then the renderer; derived backends call it before freeing
  /// what the renderer draws into.
  void Release();

 private:
  SDL_Renderer* m_renderer = nullptr;
  std::unique_ptr<TextureUploads> m_uploads;
};

}  // namespace engine

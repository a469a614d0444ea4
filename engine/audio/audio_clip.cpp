/*
 * Loads a WAV file through SDL just to measure it, and returns a clip marked unreadable, with
 * length 0, when that fails.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL2/SDL.h>

#include "engine/log/log.hpp"

namespace engine {

AudioClipPtr AudioClip::Load(const std::filesystem::path& file, std::string name) {
  if (name.empty()) name = file.stem().string();
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
    Log::Error("Audio clip cannot be read: " + file.string() + " (" + SDL_GetError() + ")");
    return std::make_shared<AudioClip>(std::move(name), file, 0.0, false);
  }
  SDL_FreeWAV(buffer);
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  // Bytes divided by bytes per second: 16-bit stereo has 4-byte frames, so 176400 bytes at 44100
  // Hz last 1 second.
  const double seconds = frameBytes > 0 && spec.freq > 0 ? static_cast<double>(length) / (frameBytes * spec.freq) : 0.0;
  return std::make_shared<AudioClip>(std::move(name), file, seconds, true);
}

}  // namespace engine

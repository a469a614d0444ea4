/*
 * Turns a file name from scene data into a loaded clip, checking the name before the file is
 * opened.
 */
#include "ui/audio/streaming_clip.hpp"

#include "engine/io/safe_path.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"

namespace yolkrise {

engine::AudioClipPtr LoadStreamingClip(std::string_view file) {
  // An empty name means no clip was chosen, so it is not logged as an error.
  if (file.empty()) return nullptr;
  if (!engine::IsContainedRelativePath(file)) {
    engine::Log::Error("Audio clip must be a file inside the assets folder: \"" + std::string(file) + "\"");
    return nullptr;
  }
  return engine::AudioClip::Load(engine::Paths::StreamingAssetsPath() / file);
}

}  // namespace yolkrise

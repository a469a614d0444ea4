#pragma once

#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace yolkrise {

/// A clip named in scene data by its file below the streaming-assets folder; null for an
/// empty name, and for a name that leaves the folder (logged).
engine::AudioClipPtr LoadStreamingClip(std::string_view file);

}  // namespace yolkrise

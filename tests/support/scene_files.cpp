/*
 * Writes test data files and swaps the streaming-assets folder for the lifetime of an object. The
 * old folder is remembered before the switch, and the resource cache is emptied after each change
 * of folder, so nothing loaded from one is served for the other.
 */
#include "tests/support/scene_files.hpp"

#include <fstream>
#include <stdexcept>

#include "engine/platform/paths.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise::testing {

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps line ends exactly as given on every platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A file that could not be opened leaves the stream failed as well, so this check covers that
  // too.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

ScopedResourcesRoot::ScopedResourcesRoot(const std::filesystem::path& root)
    : m_previous(engine::Paths::StreamingAssetsPath()) {
  engine::Paths::SetStreamingAssetsPath(root);
  engine::Resources::Clear();
}

ScopedResourcesRoot::~ScopedResourcesRoot() {
  engine::Paths::SetStreamingAssetsPath(m_previous);
  engine::Resources::Clear();
}

}  // namespace yolkrise::testing

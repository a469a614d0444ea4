#pragma once

#include <filesystem>
#include <string_view>

namespace yolkrise::testing {

// Writes a text file, creating its folders; for scene, prefab and resource data in a TempDir.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

// Points the streaming-assets folder (and so the named resources) at a folder for one test,
// and back afterwards, with nothing cached either way.
class ScopedResourcesRoot {
 public:
  explicit ScopedResourcesRoot(const std::filesystem::path& root);
  ~ScopedResourcesRoot();
  ScopedResourcesRoot(const ScopedResourcesRoot&) = delete;
  ScopedResourcesRoot& operator=(const ScopedResourcesRoot&) = delete;

 private:
  std::filesystem::path m_previous;
};

}  // namespace yolkrise::testing

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/local_http_server.hpp"

namespace yolkrise::testing {

// One file of a test bundle.
struct BundleFile {
  std::string name;  // the asset's name
  std::string type;  // its kind, "Text"
  std::string file;  // path inside the bundle
  std::string bytes;
};

// The bundle's "manifest.json" text, with the true size and digest of every file.
std::string BundleManifest(const std::vector<BundleFile>& files);
// Writes the bundle folder (manifest and files); returns the manifest text.
std::string WriteBundle(const std::filesystem::path& folder, const std::vector<BundleFile>& files);
// Serves the manifest and files under `urlPath` ("/cdn/skins" answers "/cdn/skins/manifest.json" ...),
// counting the requests each path received.
void ServeBundle(LocalHttpServer& server, const std::string& urlPath, const std::string& manifest,
                 const std::vector<BundleFile>& files, std::map<std::string, int>* requests = nullptr);

}  // namespace yolkrise::testing

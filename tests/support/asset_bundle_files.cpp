/*
 * Turns one list of in-memory files into a manifest, a bundle folder on disk or routes of the
 * local server. WriteBundle returns the manifest it wrote so that the same text can be handed to
 * ServeBundle, which serves it as given and does not compare it with the files.
 */
#include "tests/support/asset_bundle_files.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/codec/sha256.hpp"

namespace yolkrise::testing {

std::string BundleManifest(const std::vector<BundleFile>& files) {
  nlohmann::json assets = nlohmann::json::array();
  for (const BundleFile& f : files)
    assets.push_back({{"name", f.name},
                      {"type", f.type},
                      {"file", f.file},
                      {"size", f.bytes.size()},
                      {"sha256", engine::Sha256Hex(f.bytes)}});
  return nlohmann::json{{"assets", assets}}.dump(2);
}

std::string WriteBundle(const std::filesystem::path& folder, const std::vector<BundleFile>& files) {
  const std::string manifest = BundleManifest(files);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "manifest.json", std::ios::binary) << manifest;
  for (const BundleFile& f : files) {
    // An output stream does not create folders, so a file such as "a/b.txt" needs its parent made
    // first.
    std::filesystem::create_directories((folder / f.file).parent_path());
    std::ofstream(folder / f.file, std::ios::binary) << f.bytes;
  }
  return manifest;
}

void ServeBundle(LocalHttpServer& server, const std::string& urlPath, const std::string& manifest,
                 const std::vector<BundleFile>& files, std::map<std::string, int>* requests) {
  std::map<std::string, std::string> content{{urlPath + "/manifest.json", manifest}};
  // Keyed by path, so of two files with the same path the later one is served.
  for (const BundleFile& f : files) content[urlPath + "/" + f.file] = f.bytes;
  for (const auto& [path, bytes] : content) {
    // The path and bytes are copied into the handler because `content` is gone by the time a
    // request arrives. `requests` stays a pointer, so the caller's map must outlive the server's
    // handling.
    server.Routes().Get(path, [path, bytes, requests](const httplib::Request&, httplib::Response& res) {
      if (requests) ++(*requests)[path];
      res.set_content(bytes, "application/octet-stream");
    });
  }
}

}  // namespace yolkrise::testing

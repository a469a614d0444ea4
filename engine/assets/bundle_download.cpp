/*
 * Downloads one bundle as a chain of web requests, the completion of each starting the next. The
 * manifest comes first, then its files one by one; their bodies stay in memory until the last has
 * passed its check, and are then written to a staging folder that is renamed into place. The state
 * lives in a shared `Download` that each pending completion holds on to, so it lasts as long as
 * the chain does. Success and failure both end in `Finish`, which calls the caller's `done`.
 */
#include "engine/assets/bundle_download.hpp"

#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/asset_bundle_manifest.hpp"
#include "engine/codec/sha256.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"

namespace engine {

namespace {

// Applies to each request separately, so a bundle of many files may take far longer in total.
constexpr double kRequestTimeoutSeconds = 60.0;

std::string DescribeFailure(const WebResponse& response) {
  return response.IsNetworkError() ? response.error : "HTTP status " + std::to_string(response.statusCode);
}

class Download : public std::enable_shared_from_this<Download> {
 public:
  Download(CatalogueBundle bundle, std::filesystem::path cacheFolder, BundleDownload::Done done, WebRequestSystem& web)
      : m_bundle(std::move(bundle)), m_cacheFolder(std::move(cacheFolder)), m_done(std::move(done)), m_web(web) {}

  void FetchManifest() {
    Fetch(AssetBundleManifest::kFileName, [self = shared_from_this()](const WebResponse& response) {
      if (!response.IsSuccess()) return self->Finish("its manifest could not be downloaded: " + DescribeFailure(response));
      // The digest covers the raw bytes and is compared before parsing, so text the catalogue does
      // not vouch for never reaches the parser.
      if (Sha256Hex(response.body) != self->m_bundle.sha256)
        return self->Finish("its manifest does not match the digest of the catalogue");
      std::string error;
      std::optional<AssetBundleManifest> manifest = AssetBundleManifest::Parse(response.body, error);
      if (!manifest) return self->Finish(error);
      self->m_manifest = std::move(*manifest);
      // Kept exactly as received: `IsCached` hashes the stored file, so manifest text written in
      // any other form would read as not cached.
      self->m_manifestText = response.body;
      self->FetchNextFile();
    });
  }

 private:
  void Fetch(std::string_view file, WebRequestSystem::Completion completion) {
    m_web.Send(WebRequest::Get(m_bundle.url + "/" + std::string(file), kRequestTimeoutSeconds), std::move(completion));
  }

  void FetchNextFile() {
    // The number of bodies held doubles as the index of the next entry: with 3 entries and 1 body,
    // entry 1 is fetched next, and at 3 bodies the bundle is stored. A manifest without entries is
    // stored straight away.
    if (m_files.size() == m_manifest.entries.size()) return Finish(Store());
    const AssetBundleEntry& entry = m_manifest.entries[m_files.size()];
    // Capturing the entry by reference works because `self` keeps the manifest alive and its
    // entries do not change once the files are being fetched.
    Fetch(entry.file, [self = shared_from_this(), &entry](const WebResponse& response) {
      if (!response.IsSuccess())
        return self->Finish("'" + entry.file + "' could not be downloaded: " + DescribeFailure(response));
      if (std::string mismatch = AssetBundleManifest::Check(entry, response.body); !mismatch.empty())
        return self->Finish(mismatch);
      self->m_files.push_back(response.body);
      self->FetchNextFile();
    });
  }

  // Writes the bundle beside the cache entry and swaps it in only when every file is there.
  std::string Store() {
    const std::filesystem::path target = m_cacheFolder / m_bundle.name;
    const std::filesystem::path staging = m_cacheFolder / (m_bundle.name + ".download");
    std::error_code error;
    // Leftovers of an interrupted attempt would otherwise be renamed into the cache along with the
    // new files.
    std::filesystem::remove_all(staging, error);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
      const std::filesystem::path file = staging / m_manifest.entries[i].file;
      std::filesystem::create_directories(file.parent_path(), error);
      if (FileResult written = WriteFileAtomically(file, m_files[i]); !written) return written.error;
    }
    // Needed for a manifest without entries, where the loop above has created no folder.
    std::filesystem::create_directories(staging, error);
    if (FileResult written = WriteFileAtomically(staging / AssetBundleManifest::kFileName, m_manifestText); !written)
      return written.error;
    // The old folder has to go first, as a rename does not replace a directory that still has
    // files in it.
    std::filesystem::remove_all(target, error);
    std::filesystem::rename(staging, target, error);
    return error ? "the bundle could not be stored: " + error.message() : std::string();
  }

  void Finish(const std::string& error) {
    // An empty text means success, so it is passed on without the bundle's name in front.
    if (m_done) m_done(error.empty() ? error : "bundle '" + m_bundle.name + "': " + error);
  }

  CatalogueBundle m_bundle;
  std::filesystem::path m_cacheFolder;
  BundleDownload::Done m_done;
  WebRequestSystem& m_web;
  AssetBundleManifest m_manifest;
  std::string m_manifestText;
  std::vector<std::string> m_files;
};

}  // namespace

void BundleDownload::Start(const CatalogueBundle& bundle, const std::filesystem::path& cacheFolder, Done done) {
  World* world = World::TryCurrent();
  WebRequestSystem* web = world ? world->GetSystem<WebRequestSystem>() : nullptr;
  if (!web) {
    if (done) done("bundle '" + bundle.name + "': no web request system to download it with");
    return;
  }
  std::make_shared<Download>(bundle, cacheFolder, std::move(done), *web)->FetchManifest();
}

// Hashes the stored manifest alone and does not reread the bundle's files, which were checked
// before `Store` wrote them. A missing manifest counts as not cached.
bool BundleDownload::IsCached(const CatalogueBundle& bundle, const std::filesystem::path& cacheFolder) {
  const std::optional<std::string> manifest =
      ReadWholeFile(cacheFolder / bundle.name / AssetBundleManifest::kFileName);
  return manifest && Sha256Hex(*manifest) == bundle.sha256;
}

}  // namespace engine

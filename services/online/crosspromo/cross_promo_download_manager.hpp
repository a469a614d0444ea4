#pragma once

#include <deque>
#include <memory>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class WebRequestSystem;
}

namespace vantrel::crosspromo {

/// One promotion asset to fetch into its cache file.
struct CrossPromoDownloadRequest {
  std::string url;
  std::filesystem::path destination;
  std::function<void(bool downloaded)> done;
};

/// Fetches promotion assets strictly one after another, in the order asked, each into its
/// file only after a 2xx answer (an error page never becomes the asset). Only https is
/// fetched (and plain http to this machine, for tests); anything else fails at once, logged.
/// The next download starts a frame after the previous one's callback.
class CrossPromoDownloadManager {
 public:
  explicit CrossPromoDownloadManager(engine::WebRequestSystem* web) : m_web(web) {}
  CrossPromoDownloadManager(const CrossPromoDownloadManager&) = delete;
  CrossPromoDownloadManager& operator=(const CrossPromoDownloadManager&) = delete;
  ~CrossPromoDownloadManager() { *m_alive = false; }

  void Download(CrossPromoDownloadRequest request);
  /// Called each frame: starts the next download once the previous one has finished.
  void Update();
  bool IsIdle() const { return !m_current && m_queue.empty(); }
  std::size_t Queued() const { return m_queue.size(); }

 private:
  void Finish(bool downloaded, const std::string& error);

  engine::WebRequestSystem* m_web;
  std::deque<CrossPromoDownloadRequest> m_queue;
  std::optional<CrossPromoDownloadRequest> m_current;
  bool m_waitingForFrame = false;
  bool m_finished = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace vantrel::crosspromo

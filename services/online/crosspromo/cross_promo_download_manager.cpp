#include "services/online/crosspromo/cross_promo_download_manager.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/net/download_to_file.hpp"
#include "engine/net/web_request.hpp"

namespace vantrel::crosspromo {

void CrossPromoDownloadManager::Download(CrossPromoDownloadRequest request) {
  if (request.url.empty() || request.destination.empty()) return;
  m_queue.push_back(std::move(request));
}

void CrossPromoDownloadManager::Update() {
  if (m_current && m_finished) {
    // One more frame after a callback before the next transfer begins.
    if (m_waitingForFrame) {
      m_waitingForFrame = false;
      return;
    }
    m_current.reset();
    m_finished = false;
  }
  if (m_current || m_queue.empty()) return;
  m_current = std::move(m_queue.front());
  m_queue.pop_front();
  engine::Log::Info(fmt::format("CrossPromo DownloadManager - Starting download:{}", m_current->url));
  if (!m_web || !engine::IsAllowedWebUrl(m_current->url)) {
    Finish(false, m_web ? "only https addresses are fetched" : "there is no web client");
    return;
  }
  std::weak_ptr<bool> alive = m_alive;
  engine::DownloadToFile(*m_web, m_current->url, m_current->destination,
                         [this, alive](bool downloaded, const std::string& error) {
                           if (const auto live = alive.lock(); live && *live) Finish(downloaded, error);
                         });
}

void CrossPromoDownloadManager::Finish(bool downloaded, const std::string& error) {
  if (!m_current) return;
  if (downloaded)
    engine::Log::Info(fmt::format("CrossPromo DownloadManager - Finished download:{}", m_current->url));
  else
    engine::Log::Error(fmt::format("CrossPromo DownloadManager - \"{}\" not downloaded: {}", m_current->url, error));
  m_finished = true;
  m_waitingForFrame = true;
  if (m_current->done) m_current->done(downloaded);
}

}  // namespace vantrel::crosspromo

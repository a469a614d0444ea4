#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.hpp"

namespace vantrel::cross_promo {

/// One promotion asset to fetch: where from, where to, and who hears whether the file is there.
struct CrossPromoDownloadRequest {
  std::string Url;
  std::string Destination;
  std::function<void(bool downloaded)> Completion;
};

/// Fetches promotion videos and images into files, strictly one after another, in the order
/// asked. The body goes into "<destination>.part" and takes the destination's name only after
/// a 2xx status, so an error page is never taken for the picture. Only https is fetched (and
/// plain http to this machine, for local servers). A failed download is not retried here:
/// the next preparation of the promotion asks again. Each finished download is followed by one
/// more frame before the next starts. Runs on the global context's routines; main thread.
class CrossPromoDownloadManager {
 public:
  /// A request without a URL or a destination is ignored.
  static void Download(CrossPromoDownloadRequest request);
  static bool IsBusy() { return s_current != nullptr; }
  static std::size_t QueuedCount() { return s_queue.size(); }
  /// Forgets the queue and the download under way (its answer goes to nobody; tests).
  static void Reset();

 private:
  static void StartNext();
  static engine::Routine Run(std::shared_ptr<CrossPromoDownloadRequest> request, std::uint64_t generation);

  static inline std::deque<CrossPromoDownloadRequest> s_queue;
  static inline std::shared_ptr<CrossPromoDownloadRequest> s_current;
  static inline std::uint64_t s_generation = 0;
};

}  // namespace vantrel::cross_promo

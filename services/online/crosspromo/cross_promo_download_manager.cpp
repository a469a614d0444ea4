/*
 * Works through a queue of file downloads one at a time. A request waits in the queue until
 * nothing is current, then a routine on the global context sends it, waits for the answer, reports
 * to the request's completion and starts the next one a frame later. The queue, the current
 * request and a generation number are static, so the whole process shares them; a reset raises the
 * generation, which makes a routine already running give up quietly.
 */
#include "services/online/crosspromo/cross_promo_download_manager.hpp"

#include "core/features/global_context.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::cross_promo {

namespace {
// A test's queue goes with the test.
const engine::StaticReset kDownloadsReset{&CrossPromoDownloadManager::Reset};

// Shared by the routine and the response callback, so an answer that comes after the routine has
// gone still has somewhere to write.
struct TransferState {
  bool done = false;
  engine::WebResponse response;
};
}  // namespace

void CrossPromoDownloadManager::Download(CrossPromoDownloadRequest request) {
  if (request.Url.empty() || request.Destination.empty()) return;
  s_queue.push_back(std::move(request));
  StartNext();
}

void CrossPromoDownloadManager::Reset() {
  s_queue.clear();
  s_current.reset();
  ++s_generation;
}

void CrossPromoDownloadManager::StartNext() {
  // While a request is current this does nothing, so a completion that asks for another download
  // only lengthens the queue.
  if (s_current || s_queue.empty()) return;
  features::IContext* context = features::GlobalContext::Get();
  if (!context) {
    // The request stays queued, and the next call to Download tries to start it again.
    engine::Log::Warning("CrossPromo DownloadManager - no context to run downloads on; they wait");
    return;
  }
  s_current = std::make_shared<CrossPromoDownloadRequest>(std::move(s_queue.front()));
  s_queue.pop_front();
  context->StartRoutine(Run(s_current, s_generation));
}

engine::Routine CrossPromoDownloadManager::Run(std::shared_ptr<CrossPromoDownloadRequest> request,
                                               std::uint64_t generation) {
  runtime::LogUtility::Verbose("CrossPromo DownloadManager - Starting download:{0}", request->Url);
  auto state = std::make_shared<TransferState>();
  engine::World* world = engine::World::TryCurrent();
  engine::WebRequestSystem* web = world ? world->GetSystem<engine::WebRequestSystem>() : nullptr;
  if (web) {
    web->Send(engine::WebRequest::Download(request->Url, request->Destination),
              [state](const engine::WebResponse& response) {
                state->response = response;
                state->done = true;
              });
    // Named: a temporary awaiter holding a capture is destroyed twice by this compiler.
    const engine::WaitUntil finished{[state] { return state->done; }};
    co_await finished;
  } else {
    state->response.error = "no web requests in this world";
  }
  // After a reset, s_current may already belong to a newer download, so a stale routine leaves
  // without touching it or calling the completion.
  if (generation != s_generation) co_return;
  const engine::WebResponse& response = state->response;
  const bool ok = response.IsSuccess();
  if (ok) {
    runtime::LogUtility::Verbose("CrossPromo DownloadManager - Finished download:{0}", request->Url);
  } else {
    engine::Log::Error("CrossPromo DownloadManager - " + request->Url + ": " +
                       (response.IsNetworkError() ? response.error : "HTTP " + std::to_string(response.statusCode)));
  }
  if (request->Completion) request->Completion(ok);
  co_await engine::NextFrame();
  if (generation != s_generation) co_return;
  s_current.reset();
  StartNext();
}

}  // namespace vantrel::cross_promo

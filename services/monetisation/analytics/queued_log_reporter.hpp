#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/monetisation/analytics/log_upload.hpp"
#include "services/monetisation/analytics/persistent_log_queue.hpp"

namespace vantrel::analytics {

/// Uploads the items of a persistent log queue one request at a time through a backend
/// service, oldest first, deleting each item's file only after its own upload succeeded.
/// Sending resumes at every start and every new item; a failure stops it until then. With
/// sending off, items are still written and wait for a later run. Main thread only.
template <QueuedLogItem Item>
class QueuedLogReporter {
 public:
  virtual ~QueuedLogReporter() = default;
  QueuedLogReporter(const QueuedLogReporter&) = delete;
  QueuedLogReporter& operator=(const QueuedLogReporter&) = delete;

  const std::string& Name() const { return m_queue.Name(); }
  bool SendEnabled() const { return m_sendEnabled; }
  const PersistentLogQueue<Item>& Queue() const { return m_queue; }
  PersistentLogQueue<Item>& Queue() { return m_queue; }

  /// Writes the item, then tries to send the oldest one.
  void EnqueueAndSend(Item item) {
    m_queue.Enqueue(item);
    SendHead();
  }
  void SendHead() {
    if (std::optional<Item> head = m_queue.Peek()) SendItem(*head);
  }

 protected:
  /// The concrete reporter sets the items it sends with every request, then calls `Start`.
  /// The upload runs one request at a time: a send while one runs sends nothing, and the
  /// head goes again once the running one succeeds.
  QueuedLogReporter(std::unique_ptr<ILogUpload> upload, bool sendEnabled, std::string name, std::string folderName)
      : m_upload(std::move(upload)), m_sendEnabled(sendEnabled), m_queue(std::move(name), std::move(folderName)) {}
  /// Sends what an earlier run left.
  void Start() { SendHead(); }
  ILogUpload& Upload() { return *m_upload; }
  /// Sets the service's items for one item.
  virtual void PrepareRequest(const Item& item) = 0;

 private:
  void SendItem(const Item& item) {
    if (!m_sendEnabled || !m_upload || m_upload->IsRunning()) return;
    PrepareRequest(item);
    // The upload drops answers when it goes, and it goes with this reporter.
    m_upload->Send([this, sentKey = item.Key()](bool accepted) { OnRequestComplete(accepted, sentKey); });
  }
  void OnRequestComplete(bool accepted, std::int64_t sentKey) {
    // A refused item stays for the next trigger.
    if (!accepted) return;
    // The item sent, not whatever heads the queue now.
    m_queue.Remove(sentKey);
    SendHead();
  }

  std::unique_ptr<ILogUpload> m_upload;
  bool m_sendEnabled;
  PersistentLogQueue<Item> m_queue;
};

/// UTC now in ticks: 100 ns units since 0001-01-01.
std::int64_t UtcTicksNow();
/// Ticks between 0001-01-01 and 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
inline constexpr std::int64_t kTicksPerSecond = 10000000;

}  // namespace vantrel::analytics

/*
 * Records billing messages as text while an instance is alive, so that a test can compare the
 * order and content of what was sent. The constructor adds one observer per message type and the
 * destructor removes the same ones, so the lifetime of the object is the recording window. The
 * observers come from one template that appends to both lists at once. They write through a
 * pointer to the log itself, which ties them to the address of the object.
 */
#pragma once

#include <string>
#include <vector>

#include "services/monetisation/purchases/purchase_messages.hpp"

namespace yolkrise::testing {

/// The purchase messages sent while it lives, in order: `sent` holds their kinds ("started",
/// "succeeded", "failed", "cancelled", "restored"), `described` each kind with its text form.
struct PurchaseMessageLog {
  // Entry i here and entry i of `described` come from the same message.
  std::vector<std::string> sent;
  std::vector<std::string> described;

  // The observer members already hold their recorders here, because member initialisers run before
  // the constructor body.
  PurchaseMessageLog() {
    using namespace vantrel::billing;
    PurchaseStartedMessage::AddObserver(m_started);
    PurchaseSucceededMessage::AddObserver(m_succeeded);
    PurchaseFailedMessage::AddObserver(m_failed);
    PurchaseCancelledMessage::AddObserver(m_cancelled);
    PurchaseRestoredMessage::AddObserver(m_restored);
  }
  // Each observer holds a pointer to this log, so one left registered would write into lists that
  // are gone.
  ~PurchaseMessageLog() {
    using namespace vantrel::billing;
    PurchaseStartedMessage::RemoveObserver(m_started);
    PurchaseSucceededMessage::RemoveObserver(m_succeeded);
    PurchaseFailedMessage::RemoveObserver(m_failed);
    PurchaseCancelledMessage::RemoveObserver(m_cancelled);
    PurchaseRestoredMessage::RemoveObserver(m_restored);
  }
  // A copy's observers would still point at the log they were copied from, so copying is ruled
  // out.
  PurchaseMessageLog(const PurchaseMessageLog&) = delete;
  PurchaseMessageLog& operator=(const PurchaseMessageLog&) = delete;

 private:
  // Makes the observer for one message type. The kind is captured by value because the parameter
  // ends with this call, while the observer lives on as a member.
  template <class Message>
  vantrel::observing::Observer<Message> Recorder(std::string kind) {
    return [this, kind](const Message& message) {
      sent.push_back(kind);
      described.push_back(kind + " " + message.ToString());
    };
  }

  vantrel::observing::Observer<vantrel::billing::PurchaseStartedMessage> m_started =
      Recorder<vantrel::billing::PurchaseStartedMessage>("started");
  vantrel::observing::Observer<vantrel::billing::PurchaseSucceededMessage> m_succeeded =
      Recorder<vantrel::billing::PurchaseSucceededMessage>("succeeded");
  vantrel::observing::Observer<vantrel::billing::PurchaseFailedMessage> m_failed =
      Recorder<vantrel::billing::PurchaseFailedMessage>("failed");
  vantrel::observing::Observer<vantrel::billing::PurchaseCancelledMessage> m_cancelled =
      Recorder<vantrel::billing::PurchaseCancelledMessage>("cancelled");
  vantrel::observing::Observer<vantrel::billing::PurchaseRestoredMessage> m_restored =
      Recorder<vantrel::billing::PurchaseRestoredMessage>("restored");
};

}  // namespace yolkrise::testing

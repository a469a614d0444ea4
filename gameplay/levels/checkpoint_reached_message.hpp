#pragma once

#include <cstdint>

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Sent when the bird passes a checkpoint, with the checkpoint's index.
class CheckpointReachedMessage : public vantrel::observing::TypedObserverMessage<CheckpointReachedMessage> {
 public:
  CheckpointReachedMessage() = default;
  explicit CheckpointReachedMessage(std::int32_t index) : CheckpointIndex(index) {}

  std::int32_t CheckpointIndex = 0;

  using TypedObserverMessage::NotifyObservers;
  static void NotifyObservers(std::int32_t index) {
    CheckpointReachedMessage message(index);
    NotifyAndDispose(message);
  }
};

}  // namespace yolkrise

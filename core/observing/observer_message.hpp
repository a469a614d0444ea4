#pragma once

#include "core/observing/message.hpp"

namespace vantrel::observing {

/// Base of the game's messages. A message with a payload derives from it and carries
/// its fields; it is delivered only to observers of its own class, not of its bases.
class ObserverMessage : public Message {};

}  // namespace vantrel::observing

#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Posted after the player picked a language in the language popup.
class LanguageChangedMessage : public vantrel::observing::TypedObserverMessage<LanguageChangedMessage> {};

}  // namespace yolkrise

#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// The interior rooms screen has hidden its graphic elements (a popup covers it).
class InteriorGraphicUIHiddenMessage : public vantrel::observing::TypedObserverMessage<InteriorGraphicUIHiddenMessage> {};
/// The interior rooms screen shows its graphic elements again.
class InteriorGraphicUIShownMessage : public vantrel::observing::TypedObserverMessage<InteriorGraphicUIShownMessage> {};

}  // namespace yolkrise

#pragma once

#include <functional>
#include <string>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// The countdown of a skin in timed preview, as the store's items and its selected-skin panel
/// show it: once a second the box shows the time left; at zero the box hides, `ended` runs
/// and the routine ends. A box or text that has gone is skipped.
engine::Routine RunPreviewCountdown(std::string skinKey, engine::Ref<engine::GameObject> box,
                                    engine::Ref<BaseTextComponent> text, std::function<void()> ended);

}  // namespace yolkrise

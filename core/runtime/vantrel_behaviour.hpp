#pragma once

#include "engine/object/component.hpp"

namespace vantrel::runtime {

/// Root type of the game's scene components. Adds nothing to the engine's component;
/// it exists so that the whole code base shares one base.
class VantrelBehaviour : public engine::Component {};

}  // namespace vantrel::runtime

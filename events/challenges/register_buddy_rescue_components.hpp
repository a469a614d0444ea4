#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::events {

/// The buddy-rescue challenge's scene components.
void RegisterBuddyRescueComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::events

#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::economy {

/// Registers the components of the skin model: the databases, the progression, the unlock
/// tracking, the skin popups and the app-inactivity manager behind the return-user reward.
void RegisterSkinComponents(engine::ComponentRegistry& registry);
/// Puts the return-user and skin-unlock popup steps into the post-game chain.
void InstallSkinChainSteps();

}  // namespace yolkrise::economy

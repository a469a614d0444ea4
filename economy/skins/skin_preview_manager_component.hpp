#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skin_icons/skin_preview_utility.hpp"

namespace yolkrise {

/// The icon loader behind `SkinPreviewUtility`: a product skin's icon or egg icon, found in
/// the player skin database; any other skin gives no sprite.
class SkinPreviewManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public ISkinPreviewLoader {
  ENGINE_COMPONENT("SkinPreviewManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  void LoadPlayerSkinIcon(const std::string& skinKey, const std::function<void(const SkinPreviewResult&)>& done) override;
  void LoadPlayerEggSkinIcon(const std::string& skinKey,
                             const std::function<void(const SkinPreviewResult&)>& done) override;

 protected:
  void OnDestroy() override { SkinPreviewUtility::Unregister(this); }
};

}  // namespace yolkrise

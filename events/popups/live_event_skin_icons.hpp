#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "core/facades/skin_progression_service.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/transform.hpp"

namespace yolkrise {

/// What shows or hides with an icon: its frame, when the icon sits alone in one.
inline engine::GameObject& SkinIconPlace(SkinPreviewImageComponent& icon) {
  engine::Transform* parent = icon.GetGameObject().GetTransform().Parent();
  return parent && parent->ChildCount() == 1 && parent->Parent() ? parent->GetGameObject() : icon.GetGameObject();
}

/// Shows in each icon the first reward skin of the rule at its place; an icon past the rules
/// (an event with fewer buddies than the popup has places) or for a rule without a reward
/// stays hidden, frame and all. Returns the icons shown.
inline int ShowFirstRewardSkins(std::span<engine::Ref<SkinPreviewImageComponent>> icons, const std::vector<SkinRuleState>& rules) {
  int shown = 0;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SkinPreviewImageComponent* icon = icons[i].Get();
    if (!icon) continue;
    const bool show = i < rules.size() && !rules[i].RewardSkinKeys.empty();
    if (i < rules.size() && !show) {
      // A configuration mistake, not the player's: said once a run, not at every opening.
      static bool logged = false;
      if (!std::exchange(logged, true)) engine::Log::Warning("Live event popup: a skin rule of the event rewards no skin; its icon stays hidden");
    }
    SkinIconPlace(*icon).SetActive(show);
    if (!show) continue;
    icon->ShowPlayerSkinIcon(rules[i].RewardSkinKeys.front());
    ++shown;
  }
  return shown;
}

}  // namespace yolkrise

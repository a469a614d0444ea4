/*
 * Shows how long a skin's preview still lasts, polling the progression service until nothing is
 * left.
 */
#include "economy/store/preview_countdown.hpp"

#include <utility>

#include "core/facades/skin_progression_service.hpp"
#include "economy/store/skin_store_texts.hpp"

namespace yolkrise {

// The parameters are taken by value because the routine reads them again after each wait, when the
// caller's own may be gone.
engine::Routine RunPreviewCountdown(std::string skinKey, engine::Ref<engine::GameObject> box,
                                    engine::Ref<BaseTextComponent> text, std::function<void()> ended) {
  for (;;) {
    // Asked afresh on each pass rather than counted down, so late ticks add no drift.
    const std::int64_t left = SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(skinKey);
    if (left <= 0) {
      if (engine::GameObject* shown = box.Get()) shown->SetActive(false);
      if (ended) ended();
      co_return;
    }
    if (engine::GameObject* shown = box.Get()) shown->SetActive(true);
    if (BaseTextComponent* label = text.Get())
      label->SetLocalisedTextFormat(SkinStoreTexts::kPreviewTimer, SkinStoreTexts::PreviewTimerArguments(left));
    co_await engine::WaitForSeconds{1.0f};
  }
}

}  // namespace yolkrise

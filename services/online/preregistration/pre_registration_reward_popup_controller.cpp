/*
 * Dresses the popup once in `Start`: four texts from fixed localisation keys, then two previews
 * from one skin key. Each reference is checked on its own, so an unset one does not stop the rest.
 */
#include "services/online/preregistration/pre_registration_reward_popup_controller.hpp"

namespace yolkrise {

void PreRegistrationRewardPopupController::Start() {
  auto localise = [](const engine::Ref<BaseTextComponent>& text, const char* key) {
    if (BaseTextComponent* component = text.Get()) component->SetLocalisedTextFormat(key, {});
  };
  localise(m_header, kHeaderKey);
  localise(m_message, kMessageKey);
  localise(m_ok, kOkKey);
  localise(m_skins, kRewardKey);
  // By now the texts are set, so a missing key costs only the two pictures.
  if (m_rewardSkinKey.empty()) return;
  if (SkinPreviewImageComponent* bird = m_firstPreview.Get()) bird->ShowPlayerSkinIcon(m_rewardSkinKey);
  if (SkinPreviewImageComponent* egg = m_secondPreview.Get()) egg->ShowPlayerEggSkinIcon(m_rewardSkinKey);
}

}  // namespace yolkrise

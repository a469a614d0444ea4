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
}

}  // namespace yolkrise

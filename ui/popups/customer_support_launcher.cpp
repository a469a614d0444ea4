/*
 * Sends a request for help to the chat or to the e-mail composer and records the chosen channel
 * before opening it.
 */
#include "ui/popups/customer_support_launcher.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/querymate_plugin.hpp"
#include "core/facades/support_mail.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

void CustomerSupportLauncher::ShowEmail() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // With no local configuration, the switch's default value in EnableFeatureConfig decides.
  const bool chat = config ? config->EnableFeatures.Querymate : EnableFeatureConfig{}.Querymate;
  if (chat) {
    s_opened.push_back(SupportChannel::Chat);
    QuerymatePlugin::OpenQuerymate();
    return;
  }
  s_opened.push_back(SupportChannel::Email);
  engine::Log::Info("Customer support: the support e-mail composer opens");
  SupportMail::ShowEmail();
}

}  // namespace yolkrise

/*
 * Enters the component types of the online services in the registry it is given, one call for each
 * type. Where a component has handlers to be reached by name, the same statement goes on to attach
 * those names. No call uses the result of another, and nothing is kept here once the function
 * returns.
 */
#include "services/online/register_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "services/online/backend/server_availability_manager.hpp"
#include "services/online/community/community_popup_controller.hpp"
#include "services/online/credits/redeem_credits_manager.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"
#include "services/online/credits/redeem_credits_popup_manager.hpp"
#include "services/online/credits/redeem_reward_manager.hpp"
#include "services/online/leaderboard/forbidden_words_manager_component.hpp"
#include "services/online/leaderboard/leaderboard_manager_component.hpp"
#include "services/online/backend/lanternhub_api_manager_component.hpp"
#include "services/online/leaderboard/leaderboard_player_rank_item.hpp"
#include "services/online/leaderboard/leaderboard_rank_list_ui_controller.hpp"
#include "services/online/leaderboard/leaderboard_screen_controller.hpp"
#include "services/online/notifications/cloud_messaging_handler_component.hpp"
#include "services/online/notifications/notification_manager_component.hpp"
#include "services/online/preregistration/app_download_banner.hpp"
#include "services/online/preregistration/pre_registration_reward_popup_controller.hpp"
#include "services/online/preregistration/preregistration_manager_component.hpp"
#include "services/online/share/screenshot_file_manager.hpp"
#include "services/online/share/screenshot_manager.hpp"
#include "services/online/share/share_ui_controller.hpp"
#include "services/online/share/social_share_manager.hpp"
#include "services/online/share/social_share_reward_handler.hpp"
#include "services/online/support/querymate_manager_component.hpp"
#include "services/online/support/querymate_receiver.hpp"

namespace yolkrise::online {

// A new component of these services needs two edits here: the include of its header, as the
// template call names the type itself, and a line in this list. The names are written out in full
// because the types come from several namespaces, under both `vantrel` and `yolkrise`.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<vantrel::redeem_credits::RedeemCreditsManager>();
  registry.Register<vantrel::redeem_credits::RedeemCreditsPopupManager>();
  registry.Register<vantrel::redeem_credits::RedeemRewardManager>();
  registry.Register<vantrel::cross_promo::CrossPromoManagerComponent>();
  registry.Register<vantrel::cross_promo::CrossPromoVideoPlayer>();
  registry.Register<vantrel::server_availability::ServerAvailabilityManager>();
  registry.Register<yolkrise::ForbiddenWordsManagerComponent>();
  registry.Register<yolkrise::LeaderboardManagerComponent>();
  registry.Register<yolkrise::LanternhubAPIManagerComponent>();
  registry.Register<yolkrise::CloudMessagingHandlerComponent>();
  registry.Register<yolkrise::NotificationManagerComponent>();
  registry.Register<yolkrise::LeaderboardItemUIController>();
  // This type and the next differ only by "UI" in their names. They are two components, and each
  // needs its own entry.
  registry.Register<yolkrise::LeaderboardPlayerRankItemUIController>();
  registry.Register<yolkrise::LeaderboardPlayerRankItemController>();
  registry.Register<yolkrise::LeaderboardRankListUIController>();
  // Not every type has a header of its own name among the includes: this one, the localisation and
  // header components below and the two cross-promotion types have none, so search for the class
  // and not for the file.
  registry.Register<yolkrise::LeaderboardTopRankController>();
  registry.Register<yolkrise::LeaderboardLocalizationComponent>();
  registry.Register<yolkrise::LeaderboardHeaderUIController>();
  // The quoted name and the member pointer are separate. After a method is renamed the compiler
  // demands a new pointer, but it does not compare the string, which must stay equal to the name
  // that callers use.
  registry.Register<yolkrise::LeaderboardScreenController>()
      .Method("OnBackButtonTap", &yolkrise::LeaderboardScreenController::OnBackButtonTap)
      .Method("OnRetryFetchButtonTap", &yolkrise::LeaderboardScreenController::OnRetryFetchButtonTap);
  registry.Register<yolkrise::CommunityPopupController>()
      .Method("OnBackButtonPressed", &yolkrise::CommunityPopupController::OnBackButtonPressed)
      .Method("OnCloseButtonPressed", &yolkrise::CommunityPopupController::OnCloseButtonPressed);
  registry.Register<yolkrise::share::ScreenshotFileManager>();
  registry.Register<yolkrise::share::ScreenshotManager>();
  // The share card looks for a `SocialShareManager` when its set-up ends and cancels the share if
  // it finds none, so these two belong together in a scene.
  registry.Register<yolkrise::share::ShareUIController>();
  registry.Register<yolkrise::share::SocialShareManager>();
  registry.Register<yolkrise::share::SocialShareRewardHandler>();
  registry.Register<vantrel::querymate::QuerymateManagerComponent>();
  registry.Register<vantrel::querymate::QuerymateReceiver>();
  // This component decides on the reward and grants it; the popup in the next entry only displays
  // it.
  registry.Register<yolkrise::PreregistrationManagerComponent>();
  registry.Register<yolkrise::PreRegistrationRewardPopupController>().Method(
      "OnOkButtonPressed", &yolkrise::PreRegistrationRewardPopupController::OnOkButtonPressed);
  // Has no named handlers, as it does all its work in `Awake` and `Start`.
  registry.Register<yolkrise::AppDownloadBanner>();
}

}  // namespace yolkrise::online

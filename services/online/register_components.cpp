#include "services/online/register_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "services/online/backend/server_availability_manager.hpp"
#include "services/online/credits/redeem_credits_manager.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"
#include "services/online/credits/redeem_credits_popup_manager.hpp"
#include "services/online/credits/redeem_reward_manager.hpp"
#include "services/online/leaderboard/forbidden_words_manager_component.hpp"
#include "services/online/leaderboard/leaderboard_manager_component.hpp"

namespace yolkrise::online {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<vantrel::redeem_credits::RedeemCreditsManager>();
  registry.Register<vantrel::redeem_credits::RedeemCreditsPopupManager>();
  registry.Register<vantrel::redeem_credits::RedeemRewardManager>();
  registry.Register<vantrel::cross_promo::CrossPromoManagerComponent>();
  registry.Register<vantrel::cross_promo::CrossPromoVideoPlayer>();
  registry.Register<vantrel::server_availability::ServerAvailabilityManager>();
  registry.Register<yolkrise::ForbiddenWordsManagerComponent>();
  registry.Register<yolkrise::LeaderboardManagerComponent>();
}

}  // namespace yolkrise::online

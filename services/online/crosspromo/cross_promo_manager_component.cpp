#include "services/online/crosspromo/cross_promo_manager_component.hpp"

#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/video/video_player.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"

namespace yolkrise {

engine::Routine CrossPromoManagerComponent::InitialiseComponent() {
  engine::GameObject& holder = GetGameObject().GetWorld().CreateGameObject("CrossPromoVideoPlayer", &GetGameObject().GetTransform());
  engine::VideoPlayer& video = holder.AddComponent<engine::VideoPlayer>();
  // Set up within the one step: start-up runs its components one after another, and frames
  // spent here would only hold the title back.
  auto feature = GameContext::FindFeature<vantrel::crosspromo::CrossPromoFeature>();
  if (!feature) engine::Log::Warning("CrossPromo: the feature list holds no cross-promotion; nothing is promoted");
  CrossPromoService::Init(feature ? &*feature : nullptr, &video);
  co_return;
}

}  // namespace yolkrise

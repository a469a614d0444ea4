/*
 * Flies pooled coins from a start point in the game world to the counter in UI space. Single
 * launches happen at once, while multi-coin calls start one delayed routine per coin, and each
 * routine ends in the same single launch. The trail setting, the counter and a free coin are
 * therefore looked up when a coin leaves, not when the burst is requested. The mass variants also
 * return an arrival estimate made at the time of the call.
 */
#include "economy/coins/animated_coin_manager_component.hpp"

#include <algorithm>

#include "core/facades/quality_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"

namespace yolkrise {

void AnimatedCoinManagerComponent::OnDestroy() {
  // A newer manager may have registered itself already, so an older one being destroyed clears the
  // slot only if it still holds it.
  if (AnimatedCoinManager::Manager() == this) AnimatedCoinManager::Register(nullptr);
}

std::optional<engine::Vec3> AnimatedCoinManagerComponent::ToUiWorld(engine::Vec3 worldPosition) {
  const engine::Camera* main = RenderCameraComponent::MainCamera();
  const engine::Camera* ui = RenderCameraComponent::UiCamera();
  if (!main || !ui) return std::nullopt;
  return ui->ScreenToWorldPoint(main->WorldToScreenPoint(worldPosition));
}

engine::Vec3 AnimatedCoinManagerComponent::PlayerPosition() {
  const GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance();
  return gameplay ? gameplay->PlayerPosition() : engine::Vec3{};
}

const engine::Transform* AnimatedCoinManagerComponent::Destination() const {
  // A cached counter that was switched off is searched for again by tag. The result replaces the
  // cache even when it is null, so the next call repeats the search.
  if (const engine::GameObject* cached = m_destination.Get(); cached && cached->ActiveInHierarchy()) return &cached->GetTransform();
  m_destination = GetGameObject().GetWorld().FindGameObjectWithTag(kDestinationTag);
  const engine::GameObject* tagged = m_destination.Get();
  return tagged ? &tagged->GetTransform() : nullptr;
}

void AnimatedCoinManagerComponent::AnimateCoin(engine::Vec3 worldPosition) {
  const std::optional<engine::Vec3> start = ToUiWorld(worldPosition);
  // The start is settled before a coin is requested, so a missing camera takes nothing from the
  // pool.
  if (!start) return;
  AnimatedCoinHandler* handler = m_coinHandler.Get();
  AnimatedCoin* coin = handler ? handler->GetAnimatedCoin() : nullptr;
  if (!coin) return;
  coin->GetTransform().SetPosition(*start);
  coin->SetShowTrail(QualityService::ShowAnimatedCoinTrail());
  coin->AnimateCoin(Destination());
}

void AnimatedCoinManagerComponent::AnimateCoin() { AnimateCoin(PlayerPosition()); }

engine::Routine AnimatedCoinManagerComponent::LaunchLater(float seconds, std::optional<engine::Vec3> from) {
  // Both parameters are passed by value, so the coroutine keeps its own copies during the wait.
  co_await engine::WaitForSeconds{seconds};
  AnimateCoin(from ? *from : PlayerPosition());
}

void AnimatedCoinManagerComponent::AnimateCoin(int count, float delay) {
  count = std::min(count, kMaxFlyingCoins);
  // With a delay of 0.5 and an interval of 0.1, three coins leave after 0.5, 0.6 and 0.7 seconds.
  // A count of zero or less starts none.
  for (int i = 0; i < count; ++i) StartRoutine(LaunchLater(delay + CoinInterval * static_cast<float>(i), std::nullopt));
}

// The count must be above zero. At the default interval, 5 coins have a share of 0.2 and are held
// to 0.1, while 20 coins get 0.05. The cap of 50 keeps the share at 0.02 or more, so the lower
// limit matters only when CoinInterval itself is set below it.
float AnimatedCoinManagerComponent::MassCoinStep(int count) const {
  const float share = 1.0f / static_cast<float>(count);
  return std::max(std::min(share, CoinInterval), kMinCoinInterval);
}

float AnimatedCoinManagerComponent::LaunchMassBurst(int count, float delay, std::optional<engine::Vec3> from) {
  // Without coins there is nothing to spread: no launch, and the caller waits only the delay.
  if (count <= 0) return delay;
  count = std::min(count, kMaxFlyingCoins);
  const float step = MassCoinStep(count);
  for (int i = 0; i < count; ++i) StartRoutine(LaunchLater(delay + step * static_cast<float>(i), from));
  // For 20 coins and a delay of 0.5, the last one leaves at 0.5 + 0.05 × 19 = 1.45 seconds, and
  // its flight is added to that. Without a fixed position the estimate uses where the player is
  // now, although each coin reads the position again at launch.
  return delay + step * static_cast<float>(count - 1) + GetCoinAnimationTime(from ? *from : PlayerPosition());
}

float AnimatedCoinManagerComponent::AnimateMassCoin(int count, float delay) { return LaunchMassBurst(count, delay, std::nullopt); }

float AnimatedCoinManagerComponent::AnimateMassCoinWithPosition(int count, engine::Vec3 worldPosition, float delay) {
  return LaunchMassBurst(count, delay, worldPosition);
}

bool AnimatedCoinManagerComponent::TryAnimatingCacheCoins(float delay) {
  if (m_cachedCoinCount <= 0) return false;
  AnimateCoin(m_cachedCoinCount, delay);
  // The whole cached amount is used up even when the cap flies fewer coins, so a second call
  // returns false until a new amount is cached.
  m_cachedCoinCount = 0;
  return true;
}

float AnimatedCoinManagerComponent::GetCoinAnimationTime(engine::Vec3 worldPosition) const {
  const std::optional<engine::Vec3> start = ToUiWorld(worldPosition);
  const engine::Transform* destination = Destination();
  // With no camera or counter the flight counts as 0 seconds. Otherwise a distance of 250 units
  // gives 2.5.
  if (!start || !destination) return 0.0f;
  return engine::Vec3::Distance(*start, destination->Position()) / kEstimateUnitsPerSecond;
}

}  // namespace yolkrise

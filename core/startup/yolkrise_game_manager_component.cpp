#include "core/startup/yolkrise_game_manager_component.hpp"

#include <algorithm>
#include <optional>

#include "core/facades/game_flow_registration.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/quality_service.hpp"

namespace yolkrise {

using vantrel::runtime::IGameComponent;
using vantrel::runtime::IOrderedGameComponent;

namespace {
std::optional<int> DeclaredOrder(const IGameComponent& component) {
  if (const auto* ordered = dynamic_cast<const IOrderedGameComponent*>(&component))
    return static_cast<int>(ordered->InitializationOrder());
  return std::nullopt;
}

// Where a component without a declared order sorts.
constexpr int kUnorderedBefore = 50;
}  // namespace

int YolkriseGameManagerComponent::CompareInitializationOrder(const IGameComponent& a, const IGameComponent& b) {
  const auto orderA = DeclaredOrder(a);
  const auto orderB = DeclaredOrder(b);
  if (orderA && orderB) return *orderA < *orderB ? -1 : (*orderA > *orderB ? 1 : 0);
  if (orderA) return *orderA < kUnorderedBefore ? -1 : 1;
  if (orderB) return *orderB < kUnorderedBefore ? 1 : -1;
  return 0;
}

std::vector<IGameComponent*> YolkriseGameManagerComponent::GetGameComponents() {
  GameFlowRegistration::Register(*this);
  auto components = GameManagerComponent::GetGameComponents();
  std::stable_sort(components.begin(), components.end(),
                   [](const IGameComponent* a, const IGameComponent* b) { return CompareInitializationOrder(*a, *b) < 0; });
  return components;
}

void YolkriseGameManagerComponent::CompleteInitialisation() {
  GameManagerComponent::CompleteInitialisation();
  PopupService::Init();
  QualityService::ApplyTargetFrameRate();
}

void YolkriseGameManagerComponent::OnDestroy() {
  // A second copy that removes itself must not tear down the popups of the running game.
  if (IsRegisteredInstance()) PopupService::Deinit();
}

}  // namespace yolkrise

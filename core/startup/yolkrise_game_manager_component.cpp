/*
 * Puts the start-up components into their declared order and adds the game's own steps around the
 * base class's start-up. The public comparison and the sort share one rule for orders, so they
 * cannot disagree.
 */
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

// A missing order acts like a value between 49 and 50, equal only to another missing one. Orders
// 50, none and 10 therefore sort as 10, none, 50. This keeps the comparison consistent across
// mixed lists, which the sort requires.
int CompareDeclaredOrders(const std::optional<int>& orderA, const std::optional<int>& orderB) {
  if (orderA && orderB) return *orderA < *orderB ? -1 : (*orderA > *orderB ? 1 : 0);
  if (orderA) return *orderA < kUnorderedBefore ? -1 : 1;
  if (orderB) return *orderB < kUnorderedBefore ? 1 : -1;
  return 0;
}
}  // namespace

int YolkriseGameManagerComponent::CompareInitializationOrder(const IGameComponent& a, const IGameComponent& b) {
  return CompareDeclaredOrders(DeclaredOrder(a), DeclaredOrder(b));
}

std::vector<IGameComponent*> YolkriseGameManagerComponent::GetGameComponents() {
  // Registration comes before the list is gathered, and so before any component initialises.
  GameFlowRegistration::Register(*this);
  auto components = GameManagerComponent::GetGameComponents();
  // Each component's order is looked up once, not at every comparison of the sort.
  struct Keyed {
    IGameComponent* component;
    std::optional<int> order;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(components.size());
  for (IGameComponent* component : components) keyed.push_back({component, DeclaredOrder(*component)});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& a, const Keyed& b) { return CompareDeclaredOrders(a.order, b.order) < 0; });
  // The sorted pointers go back into the vector they came from; both have the same length.
  for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].component;
  return components;
}

void YolkriseGameManagerComponent::CompleteInitialisation() {
  // The base call comes first, so the completion event is raised before the popups are set up and
  // the frame rate is applied.
  GameManagerComponent::CompleteInitialisation();
  PopupService::Init();
  QualityService::ApplyTargetFrameRate();
}

void YolkriseGameManagerComponent::OnDestroy() {
  // A second copy that removes itself must not tear down the popups of the running game.
  if (IsRegisteredInstance()) PopupService::Deinit();
}

}  // namespace yolkrise

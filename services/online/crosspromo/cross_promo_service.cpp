/*
 * Stands between the promotion feature and the panels, and decides which assets are fetched and
 * which displays are logged. `CrossPromoManagerComponent` finds the feature at start-up and passes
 * it to `Init`, which subscribes the single instance to list rebuilds and registers it as the
 * panels' source. Each rebuild leads to `HandleReady`, which starts the downloads. Panels then ask
 * for a promotion, count the display and log it. Without a feature these calls do nothing or
 * answer none, so callers need no check of their own.
 */
#include "services/online/crosspromo/cross_promo_service.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "engine/statics/static_reset.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace vantrel::cross_promo {

namespace {
using ReadyObserver = observing::Observer<CrossPromosReadyMessage>;
// A test's service goes with the test.
const engine::StaticReset kCrossPromoServiceReset{&CrossPromoService::Reset};
}  // namespace

CrossPromoService& CrossPromoService::Instance() {
  static CrossPromoService service;
  return service;
}

void CrossPromoService::Init(CrossPromoManagerComponent* manager, std::shared_ptr<CrossPromoFeature> feature) {
  CrossPromoService& service = Instance();
  service.m_manager = manager;
  service.m_feature = std::move(feature);
  // A repeated `Init` swaps the manager and the feature but must not add a second observer, or
  // each rebuild would be handled twice.
  if (!service.m_subscribed) {
    service.m_subscribed = true;
    CrossPromosReadyMessage::AddObserver(ReadyObserver::Bind<&CrossPromoService::HandleReady>(&service));
  }
  CrossPromoSource::Register(&service);
  // The lists may have been built before the observer was added, and that message would be missed;
  // running the handler once by hand covers it.
  service.HandleReady({});
}

// Leaves the instance as it was before the first `Init`. Clearing `m_subscribed` matters as much
// as removing the observer, since otherwise the next `Init` would not subscribe again.
void CrossPromoService::Reset() {
  CrossPromoService& service = Instance();
  if (service.m_subscribed)
    CrossPromosReadyMessage::RemoveObserver(ReadyObserver::Bind<&CrossPromoService::HandleReady>(&service));
  CrossPromoSource::Unregister(&service);
  service.m_subscribed = false;
  service.m_manager = nullptr;
  service.m_feature.reset();
  service.m_shown = 0;
}

void CrossPromoService::HandleReady(const CrossPromosReadyMessage&) {
  if (!m_feature) return;
  const auto* config = yolkrise::SharedAppConfig::LocalConfig();
  // Without a local configuration none of the four placements is fetched, not even the two that
  // have no local switch.
  if (!config) return;
  if (config->EnableFeatures.CrossPromoTitleScreen) m_feature->Download(CrossPromoType::TitleScreen);
  if (config->EnableFeatures.CrossPromoInterstitial) m_feature->Download(CrossPromoType::Interstitial);
  // The win screen's and the settings' panels would never show a promotion whose assets were
  // never fetched; the backend's own switches (which `Download` follows) decide these two.
  m_feature->Download(CrossPromoType::WinScreen);
  m_feature->Download(CrossPromoType::Other);
}

std::optional<CrossPromoShown> CrossPromoService::TryShowPromo(CrossPromoType type) {
  if (!m_feature) return std::nullopt;
  const auto promo = m_feature->GetPromo(type);
  if (!promo) return std::nullopt;
  m_feature->StartPlayingPromoVideo(*promo);
  // This raises the game's own count, which `FilledImpressions` weighs against its frequency. The
  // service's `m_shown` is separate and grows only through `OnCrossPromoShown`.
  promo->AddOccurence();
  return promo->Shown();
}

bool CrossPromoService::IsPromoReady(CrossPromoType type) { return m_feature && m_feature->GetPromo(type) != nullptr; }

// Asking uses up the answer: a true resets the count. With an interval of 3, the first two
// displays give false, the third gives true and sets `m_shown` to 0, so the sixth is the next. An
// interval of 0 or less gives true each time. Ask once per display.
bool CrossPromoService::ShouldLogCrossPromoToVrLogs() {
  const auto* config = yolkrise::SharedAppConfig::LocalConfig();
  if (!config || m_shown < config->GameConfig.CrossPromoLoggingInterval) return false;
  m_shown = 0;
  return true;
}

bool CrossPromoService::CountShownAndAskToLog() {
  OnCrossPromoShown();
  return ShouldLogCrossPromoToVrLogs();
}

void CrossPromoService::StopVideo() {
  if (m_feature) m_feature->StopPlayingCurrentPromoVideo();
}

void CrossPromoService::LogPromo(CrossPromoType type, std::string_view state, const CrossPromoShown& promo,
                                 bool toVrLogs) {
  if (auto* log = yolkrise::LogManagerComponent::SharedInstance())
    log->HandleCrossPromo(CrossPromoTypeName(type), state, promo.AppName, promo.AdSource, toVrLogs);
}

engine::Routine CrossPromoManagerComponent::InitialiseComponent() {
  // A feature assigned beforehand is kept; the context is searched only when there is none.
  if (!_Feature) _Feature = yolkrise::GameContext::FindFeature<CrossPromoFeature>();
  if (_Feature) _Feature->InitVideoPlayer(GetGameObject());
  // The service is set up a frame later on the side, so that the start-up of the other
  // components does not wait for the promotions.
  StartRoutine(SetUpService());
  co_return;
}

engine::Routine CrossPromoManagerComponent::SetUpService() {
  co_await engine::NextFrame();
  if (!_Feature) engine::Log::Warning("CrossPromo: no cross-promotion feature in the context; nothing is promoted");
  // Runs even with a null feature, so the source is still registered and simply has nothing to
  // offer.
  CrossPromoService::Init(this, _Feature);
}

}  // namespace vantrel::cross_promo

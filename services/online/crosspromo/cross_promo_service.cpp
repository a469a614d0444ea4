#include "services/online/crosspromo/cross_promo_service.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/observing/observer_hub.hpp"
#include "engine/video/video_player.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"

namespace yolkrise {

namespace {

using ReadyObserver = vantrel::observing::Observer<vantrel::crosspromo::CrossPromosReadyMessage>;

}  // namespace

void CrossPromoService::Reset() {
  if (s_subscribed) vantrel::observing::ObserverHub::RemoveObserver(ReadyObserver::Bind<&CrossPromoService::HandleReady>());
  s_subscribed = false;
  s_feature = nullptr;
  s_video = nullptr;
  s_shown = 0;
}

void CrossPromoService::Init(vantrel::crosspromo::CrossPromoFeature* feature, engine::VideoPlayer* video) {
  s_feature = feature;
  s_video = video;
  if (!s_subscribed) {
    vantrel::observing::ObserverHub::AddObserver(ReadyObserver::Bind<&CrossPromoService::HandleReady>());
    s_subscribed = true;
  }
  DownloadSwitchedOn();
}

void CrossPromoService::HandleReady(const vantrel::crosspromo::CrossPromosReadyMessage&) { DownloadSwitchedOn(); }

void CrossPromoService::DownloadSwitchedOn() {
  if (!s_feature) return;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const EnableFeatureConfig flags = config ? config->EnableFeatures : EnableFeatureConfig{};
  if (flags.CrossPromoTitleScreen) s_feature->Download(vantrel::crosspromo::CrossPromoType::TitleScreen);
  if (flags.CrossPromoInterstitial) s_feature->Download(vantrel::crosspromo::CrossPromoType::Interstitial);
}

std::shared_ptr<vantrel::crosspromo::CrossPromoItem> CrossPromoService::TryShowPromo(vantrel::crosspromo::CrossPromoType type) {
  if (!s_feature) return nullptr;
  std::shared_ptr<vantrel::crosspromo::CrossPromoItem> promo = s_feature->GetPromo(type);
  if (!promo) return nullptr;
  if (engine::VideoPlayer* video = s_video.Get(); video && promo->VideoPlayerURL) {
    video->SetUrl(promo->VideoPlayerURL->string());
    video->SetLooping(true);
    video->Play();
  }
  promo->AddOccurence();
  return promo;
}

bool CrossPromoService::ShouldLogCrossPromoToVrLogs() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t interval = config ? config->GameConfig.CrossPromoLoggingInterval : GameConfig{}.CrossPromoLoggingInterval;
  if (s_shown < interval) return false;
  s_shown = 0;
  return true;
}

void CrossPromoService::StopVideo() {
  if (engine::VideoPlayer* video = s_video.Get()) video->Stop();
}

}  // namespace yolkrise

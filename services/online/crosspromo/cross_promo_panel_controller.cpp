/*
 * Keeps one promotion on the panel while it is enabled, and reports its displays and presses.
 * Enabling the panel and the two hub messages all lead to `Refresh`, which asks
 * `CrossPromoService` for a promotion, fills in the texts and keeps the item in `m_displayed`.
 * That pointer is the panel's state: while it is set, hub messages change nothing and a press has
 * a game to open. `OnDisable` undoes what `OnEnable` set up and clears the pointer.
 */
#include "services/online/crosspromo/cross_promo_panel_controller.hpp"

#include "core/facades/device_info.hpp"
#include "core/observing/observer_hub.hpp"
#include "engine/platform/url_opener.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"

namespace yolkrise {

namespace {

using vantrel::crosspromo::CrossPromoAssetDownloadedMessage;
using vantrel::crosspromo::CrossPromosReadyMessage;
using ReadyObserver = vantrel::observing::Observer<CrossPromosReadyMessage>;
using DownloadedObserver = vantrel::observing::Observer<CrossPromoAssetDownloadedMessage>;

}  // namespace

void CrossPromoPanelController::OnEnable() {
  vantrel::observing::ObserverHub::AddObserver(ReadyObserver::Bind<&CrossPromoPanelController::HandleReady>(this));
  vantrel::observing::ObserverHub::AddObserver(DownloadedObserver::Bind<&CrossPromoPanelController::HandleDownloaded>(this));
  // The listener's number is kept because `OnDisable` can remove a lambda only through it. Each
  // enable overwrites it, so enables and disables have to come in pairs.
  if (engine::ui::Button* button = m_button.Get()) m_clickListener = button->OnClick().AddListener([this] { OnPlayButtonClicked(); });
  Refresh();
}

void CrossPromoPanelController::OnDisable() {
  // An observer bound afresh to the same method and object stands for the one added in `OnEnable`,
  // so none has to be stored. Both bindings must stay identical in the two methods.
  vantrel::observing::ObserverHub::RemoveObserver(ReadyObserver::Bind<&CrossPromoPanelController::HandleReady>(this));
  vantrel::observing::ObserverHub::RemoveObserver(DownloadedObserver::Bind<&CrossPromoPanelController::HandleDownloaded>(this));
  if (engine::ui::Button* button = m_button.Get()) button->OnClick().RemoveListener(m_clickListener);
  CrossPromoService::StopVideo();
  // Without this, a disabled panel would still hold the old game, and a press or `Displayed` would
  // refer to it.
  m_displayed = nullptr;
  if (engine::GameObject* content = m_contentPanel.Get()) content->SetActive(false);
}

void CrossPromoPanelController::HandleReady(const CrossPromosReadyMessage&) {
  if (!m_displayed) Refresh();
}

void CrossPromoPanelController::HandleDownloaded(const CrossPromoAssetDownloadedMessage&) {
  if (!m_displayed) Refresh();
}

void CrossPromoPanelController::Refresh() {
  const auto type = static_cast<vantrel::crosspromo::CrossPromoType>(m_typeNumber);
  std::shared_ptr<vantrel::crosspromo::CrossPromoItem> promo = CrossPromoService::TryShowPromo(type);
  engine::GameObject* content = m_contentPanel.Get();
  // With no promotion the content is hidden and `m_displayed` stays null, which lets the next hub
  // message try again.
  if (!promo || DeviceInfo::GetDeviceAPILevel() < kMinimumApiLevel) {
    if (content) content->SetActive(false);
    return;
  }
  if (content) content->SetActive(true);
  if (BaseTextComponent* title = m_titleText.Get()) title->SetText(promo->Title);
  if (BaseTextComponent* tagline = m_taglineText.Get()) tagline->SetLocalisedTextFormat(promo->Tagline, {});
  m_displayed = promo;
  // Counted before the log question below, so that the answer takes this display into account.
  CrossPromoService::OnCrossPromoShown();
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance())
    log->HandleCrossPromo(vantrel::crosspromo::CrossPromoTypeName(type), "show", promo->AppName, promo->AdSource(),
                          CrossPromoService::ShouldLogCrossPromoToVrLogs());
  else
    CrossPromoService::ShouldLogCrossPromoToVrLogs();
}

void CrossPromoPanelController::OnPlayButtonClicked() {
  // Nothing is logged or opened until `Refresh` has accepted a promotion.
  if (!m_displayed) return;
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance())
    log->HandleCrossPromo(vantrel::crosspromo::CrossPromoTypeName(static_cast<vantrel::crosspromo::CrossPromoType>(m_typeNumber)), "clicked", m_displayed->AppName,
                          m_displayed->AdSource(), true);
  engine::UrlOpener::Open(m_displayed->ClickURL);
}

}  // namespace yolkrise

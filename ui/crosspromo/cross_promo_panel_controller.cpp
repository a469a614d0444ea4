/*
 * Fills a panel with one promotion, and logs its showing and its clicks. Enabling the panel
 * subscribes to the promotion messages and tries to show something at once; while nothing is
 * displayed, each message tries again. m_displayed holds the current promotion and decides whether
 * messages and clicks count. Disabling the panel clears it, so the next enabling asks the source
 * anew.
 */
#include "ui/crosspromo/cross_promo_panel_controller.hpp"

#include <filesystem>

#include "core/facades/device_info.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/url_opener.hpp"
#include "ui/localisation/localiser.hpp"

namespace vantrel::cross_promo {

namespace {
using ReadyObserver = observing::Observer<CrossPromosReadyMessage>;
using DownloadedObserver = observing::Observer<CrossPromoAssetDownloadedMessage>;

// An old Android cannot play the previews. A level the device does not tell (-1) is not
// taken for an old one: the desktop's bridge may not know it.
bool IsTooOldToShow() {
  if (yolkrise::DeviceInfo::GetDeviceType() != yolkrise::DeviceType::Android) return false;
  const int level = yolkrise::DeviceInfo::GetDeviceAPILevel();
  return level >= 0 && level < CrossPromoPanelController::kMinimumAndroidApiLevel;
}
}  // namespace

void CrossPromoPanelController::Awake() {
  // Added in Awake, not OnEnable, because the panel can be enabled many times and each further
  // listener would repeat the click.
  if (auto* button = m_playButton.Get()) button->OnClick().AddListener([this] { OnPlayButtonClicked(); });
}

void CrossPromoPanelController::OnEnable() {
  if (!m_subscribed) {
    m_subscribed = true;
    CrossPromosReadyMessage::AddObserver(ReadyObserver::Bind<&CrossPromoPanelController::HandleReady>(this));
    CrossPromoAssetDownloadedMessage::AddObserver(
        DownloadedObserver::Bind<&CrossPromoPanelController::HandleDownloaded>(this));
  }
  // A promotion may have become ready before the subscription, in which case no message would
  // announce it.
  Refresh();
}

void CrossPromoPanelController::OnDisable() {
  if (m_subscribed) {
    m_subscribed = false;
    CrossPromosReadyMessage::RemoveObserver(ReadyObserver::Bind<&CrossPromoPanelController::HandleReady>(this));
    CrossPromoAssetDownloadedMessage::RemoveObserver(
        DownloadedObserver::Bind<&CrossPromoPanelController::HandleDownloaded>(this));
  }
  // The source may already be gone when the panel is disabled, hence the check.
  if (auto* source = CrossPromoSource::Get()) source->StopVideo();
  m_displayed.reset();
  SetContentShown(false);
  // An empty path hides the picture.
  ShowPicture({});
}

void CrossPromoPanelController::HandleReady(const CrossPromosReadyMessage&) {
  // A promotion on show stays: refreshing again would replace it under the player and count and
  // log another showing.
  if (!m_displayed) Refresh();
}

void CrossPromoPanelController::HandleDownloaded(const CrossPromoAssetDownloadedMessage&) {
  if (!m_displayed) Refresh();
}

void CrossPromoPanelController::SetContentShown(bool shown) {
  if (auto* panel = m_contentPanel.Get()) panel->SetActive(shown);
}

void CrossPromoPanelController::Refresh() {
  ICrossPromoSource* source = CrossPromoSource::Get();
  std::optional<CrossPromoShown> promo = source ? source->TryShowPromo(Type()) : std::nullopt;
  // This exit leaves m_displayed empty, so a later message can still fill the panel.
  if (!promo || IsTooOldToShow()) {
    SetContentShown(false);
    return;
  }
  SetContentShown(true);
  if (auto* title = m_titleText.Get()) title->SetText(promo->Title);
  // The tagline is passed as a localisation key, whereas the title is shown as it stands.
  if (auto* tagline = m_taglineText.Get()) tagline->SetLocalisedTextFormat(promo->Tagline, {});
  ShowPicture(promo->ImagePath);
  if (auto* action = m_actionText.Get())
    action->SetLocalisedTextFormat("crosspromo.get", {});
  // The texts and picture are set before this move empties the local promotion; from here on
  // m_displayed is the one to read.
  m_displayed = std::move(promo);
  // The source cannot be null here, since the promotion came from it. Its answer is handed to
  // LogPromo with the showing.
  const bool toVrLogs = source->CountShownAndAskToLog();
  source->LogPromo(Type(), "show", *m_displayed, toVrLogs);
}

void CrossPromoPanelController::ShowPicture(const std::string& path) {
  engine::ui::Image* picture = m_previewPicture.Get();
  if (!picture) return;
  engine::Sprite sprite;
  if (!path.empty()) {
    const std::filesystem::path file(path);
    // The cache serves a single folder, so it is rebuilt when a picture lies elsewhere. For
    // "promos/a/pic.png" the root is "promos/a" and the name loaded is "pic.png".
    if (!m_pictures || m_pictures->Root() != file.parent_path())
      m_pictures = std::make_unique<engine::SpriteCache>(file.parent_path());
    // A picture that does not read leaves the preview's box, logged once by the cache.
    sprite = m_pictures->Load(file.filename().string());
  }
  if (sprite) picture->SetSprite(sprite);
  // Without a sprite the old one stays on the image, so the object is switched off to keep an
  // earlier promotion's picture from showing.
  picture->GetGameObject().SetActive(static_cast<bool>(sprite));
}

void CrossPromoPanelController::OnPlayButtonClicked() {
  if (!m_displayed) return;
  ICrossPromoSource* source = CrossPromoSource::Get();
  // Logged before the link is opened, so a click counts even when the link is refused. The last
  // argument is fixed here, not asked of the source as it is for a showing.
  if (source) source->LogPromo(Type(), "clicked", *m_displayed, true);
  if (!engine::UrlOpener::Open(m_displayed->ClickURL))
    engine::Log::Warning("CrossPromo: the store link \"" + m_displayed->ClickURL + "\" is not one that opens; refused");
}

}  // namespace vantrel::cross_promo

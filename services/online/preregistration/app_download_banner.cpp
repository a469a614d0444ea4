/*
 * Looks up the image on its own object in `Awake`, then gives it the Google Play badge in `Start`;
 * with no image it only logs.
 */
#include "services/online/preregistration/app_download_banner.hpp"

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void AppDownloadBanner::Awake() { m_image = GetComponent<engine::ui::Image>(); }

void AppDownloadBanner::Start() {
  engine::ui::Image* image = m_image.Get();
  if (!image) {
    engine::Log::Warning("AppDownloadBanner: no image on its object to show the store badge in");
    return;
  }
  image->SetSprite(m_googlePlay);
}

}  // namespace yolkrise

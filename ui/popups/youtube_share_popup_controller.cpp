/*
 * Hands a clip to the preview player, flips the upload switch together with its sprite, and
 * settles the video's name; a missing widget is skipped.
 */
#include "ui/popups/youtube_share_popup_controller.hpp"

namespace yolkrise {

void YoutubeSharePopupController::SetVideoClip(engine::VideoClip clip) {
  if (engine::VideoPlayer* player = m_videoPlayer.Get()) player->SetClip(std::move(clip));
}

void YoutubeSharePopupController::HandlePubicUploadTogglePressed() {
  m_publicUpload = !m_publicUpload;
  if (engine::ui::Image* image = m_toggleImage.Get())
    image->SetSprite(m_publicUpload ? m_toggleOnSprite : m_toggleOffSprite);
}

std::string YoutubeSharePopupController::GetVideoName() {
  if (const engine::ui::Text* text = m_videoNameText.Get(); text && !text->GetText().empty()) return text->GetText();
  // Awake normally makes the namer; this covers a call that comes before it.
  if (!m_namer) m_namer = std::make_unique<vantrel::runtime::RecordingFileNamer>();
  return m_namer->DefaultFilename();
}

}  // namespace yolkrise

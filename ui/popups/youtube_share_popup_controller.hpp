#pragma once

#include <memory>
#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/utility/recording_file_namer.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"

namespace yolkrise {

/// The screen for sharing a recorded video: it previews the clip, names the video and holds
/// a public/private switch. Nothing in the game opens it yet, and sharing and saving do nothing.
class YoutubeSharePopupController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("YoutubeSharePopupController")
 public:
  void SetVideoClip(engine::VideoClip clip);
  void HandlePubicUploadTogglePressed();
  bool IsPublicUpload() const { return m_publicUpload; }
  /// The typed name; when none was typed, the next default recording name.
  std::string GetVideoName();
  void HandleShareButtonPressed() {}
  void HandleSaveButtonPressed() {}

  template <class V>
  friend void Fields(V& v, YoutubeSharePopupController& c) {
    v("_ToggleOnSprite", c.m_toggleOnSprite);
    v("_ToggleOffSprite", c.m_toggleOffSprite);
    v("_VideoNameText", c.m_videoNameText);
    v("_ToggleImage", c.m_toggleImage);
    v("_VideoPlayer", c.m_videoPlayer);
  }

 protected:
  void Awake() override { m_namer = std::make_unique<vantrel::runtime::RecordingFileNamer>(); }

 private:
  engine::Sprite m_toggleOnSprite;
  engine::Sprite m_toggleOffSprite;
  engine::Ref<engine::ui::Text> m_videoNameText;
  engine::Ref<engine::ui::Image> m_toggleImage;
  engine::Ref<engine::VideoPlayer> m_videoPlayer;
  std::unique_ptr<vantrel::runtime::RecordingFileNamer> m_namer;
  bool m_publicUpload = true;
};

}  // namespace yolkrise

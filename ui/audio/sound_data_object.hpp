#pragma once

#include <memory>
#include <string>

#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/audio/audio_clip.hpp"

namespace yolkrise {

/// One sound of the catalogue: its key, its clip and whether it is music.
class SoundDataObject final : public vantrel::runtime::VantrelConfigAsset {
 public:
  bool IsBGM() const { return m_isBGM; }
  const std::string& AudioKey() const { return m_audioKey; }
  const engine::AudioClipPtr& AudioClip() const { return m_audioClip; }
  void SetIsBGM(bool isBGM) { m_isBGM = isBGM; }
  void SetAudioKey(std::string key) { m_audioKey = std::move(key); }
  void SetAudioClip(engine::AudioClipPtr clip) { m_audioClip = std::move(clip); }

 private:
  bool m_isBGM = false;
  std::string m_audioKey;
  engine::AudioClipPtr m_audioClip;
};

/// An entry of the catalogue; an empty description becomes the key.
struct SoundDataObjectInfo {
  SoundDataObjectInfo(std::string key, std::shared_ptr<const SoundDataObject> sound, std::string description = {})
      : DebugDescription(description.empty() ? key : std::move(description)), AudioKey(std::move(key)), Sound(std::move(sound)) {}

  std::string DebugDescription;
  std::string AudioKey;
  std::shared_ptr<const SoundDataObject> Sound;
};

}  // namespace yolkrise

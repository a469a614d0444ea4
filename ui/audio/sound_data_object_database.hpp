#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/vantrel_config_asset.hpp"
#include "ui/audio/sound_data_object.hpp"

namespace yolkrise {

/// The keyed catalogue of sounds. Keys are compared exactly; of two entries with one key
/// the first answers.
class SoundDataObjectDatabase final : public vantrel::runtime::VantrelConfigAsset {
 public:
  /// Reads a catalogue file below the streaming-assets folder:
  /// {"DatabaseName": ..., "Sounds": [{"AudioKey", "IsBGM", "Clip": "Audio/x.wav", "DebugDescription"}]}.
  /// A file that cannot be read, or an entry that does not fit, is logged with the file and
  /// left out; a clip that cannot be read is logged with its file and plays nothing.
  static std::shared_ptr<SoundDataObjectDatabase> Load(std::string_view resource);

  const std::string& Databasename() const { return m_databaseName; }
  void SetDatabaseName(std::string name) { m_databaseName = std::move(name); }
  const std::vector<SoundDataObjectInfo>& Sounds() const { return m_sounds; }

  bool ContainsKey(std::string_view key) const;
  /// The first entry's sound; null (logged at verbose level) when the key is missing.
  const SoundDataObject* Find(std::string_view key) const;
  void Add(std::shared_ptr<const SoundDataObject> sound);
  void Clear() { m_sounds.clear(); }

 private:
  std::string m_databaseName;
  std::vector<SoundDataObjectInfo> m_sounds;
};

}  // namespace yolkrise

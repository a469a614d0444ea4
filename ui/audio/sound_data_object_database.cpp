/*
 * Builds the sound catalogue from a JSON file and answers lookups by key with a walk from the
 * front. Load returns a database even when the file is unusable; it is then empty, so callers need
 * no null check on it.
 */
#include "ui/audio/sound_data_object_database.hpp"

#include "core/logging/log_utility.hpp"
#include "engine/io/file_io.hpp"
#include "engine/io/safe_path.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

namespace {

// A value of another type counts as missing: an "AudioKey" of 5 reads as the fallback "", and the
// entry is then rejected.
std::string TextOr(const engine::serialization::Json& j, const char* key, std::string fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

std::shared_ptr<SoundDataObjectDatabase> SoundDataObjectDatabase::Load(std::string_view resource) {
  auto database = std::make_shared<SoundDataObjectDatabase>();
  const std::filesystem::path root = engine::Paths::StreamingAssetsPath();
  const std::filesystem::path file = root / resource;
  std::string error;
  // The path is checked before the read, so a name that leaves the folder is never opened. The
  // error text stays empty in that case, and the log line then names only the file.
  const auto text = engine::IsContainedRelativePath(resource) ? engine::ReadWholeFile(file, &error) : std::nullopt;
  const auto json = text ? engine::serialization::ParseJson(*text, &error) : std::nullopt;
  if (!json || !json->is_object()) {
    engine::Log::Error("Sound database cannot be read: " + file.string() + (error.empty() ? "" : " (" + error + ")"));
    return database;
  }
  database->m_databaseName = TextOr(*json, "DatabaseName", "");
  const auto sounds = json->find("Sounds");
  // A catalogue without a "Sounds" array keeps its name and stays empty, with nothing logged.
  if (sounds == json->end() || !sounds->is_array()) return database;
  for (std::size_t i = 0; i < sounds->size(); ++i) {
    const auto& entry = (*sounds)[i];
    // An entry that is not an object gets an empty key, so it falls into the same log and skip as
    // one without a key.
    const std::string key = entry.is_object() ? TextOr(entry, "AudioKey", "") : "";
    const std::string clip = entry.is_object() ? TextOr(entry, "Clip", "") : "";
    if (key.empty() || !engine::IsContainedRelativePath(clip)) {
      engine::Log::Error("Sound database " + file.string() + ": entry " + std::to_string(i) +
                         " needs an \"AudioKey\" and a \"Clip\" inside the assets folder");
      continue;
    }
    auto sound = std::make_shared<SoundDataObject>();
    sound->SetAudioKey(key);
    const auto isBGM = entry.find("IsBGM");
    // A missing flag, or one that is not a boolean such as 1, makes the sound an effect.
    sound->SetIsBGM(isBGM != entry.end() && isBGM->is_boolean() && isBGM->get<bool>());
    // The clip is not checked here, so the entry keeps its key even if the load gives nothing.
    sound->SetAudioClip(engine::AudioClip::Load(root / clip));
    database->m_sounds.emplace_back(key, std::move(sound), TextOr(entry, "DebugDescription", ""));
  }
  return database;
}

// Answers without the log line that Find writes for a missing key.
bool SoundDataObjectDatabase::ContainsKey(std::string_view key) const {
  for (const SoundDataObjectInfo& info : m_sounds)
    if (info.AudioKey == key) return true;
  return false;
}

const SoundDataObject* SoundDataObjectDatabase::Find(std::string_view key) const {
  for (const SoundDataObjectInfo& info : m_sounds)
    if (info.AudioKey == key) return info.Sound.get();
  vantrel::runtime::LogUtility::Verbose("Error! Sound not found!");
  return nullptr;
}

void SoundDataObjectDatabase::Add(std::shared_ptr<const SoundDataObject> sound) {
  if (!sound) return;
  // Appends even when the key is already present; lookups then still answer with the earlier
  // entry.
  m_sounds.emplace_back(sound->AudioKey(), std::move(sound));
}

}  // namespace yolkrise

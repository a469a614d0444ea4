#include "core/persistence/save_file_hash_validator.hpp"

#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/error_logger.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/codec/md5.hpp"

namespace yolkrise {

namespace {

using vantrel::runtime::PrefsWrapper;

bool CheckIsOn() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config && config->EnableFeatures.SaveFileHashMatching;
}

}  // namespace

SaveFileHashValidator::Digest::Digest(std::string_view text) : hex(engine::Md5Hex(text)) {}

bool SaveFileHashValidator::OnSaveFileWriting(const Digest& digest) {
  const std::string stored = PrefsWrapper::GetString(kHashKey, "");
  if (stored == digest.hex) return false;
  if (stored.empty()) {
    PrefsWrapper::DeleteKey(kReplacedHashKey);
  } else {
    PrefsWrapper::SetString(kReplacedHashKey, stored);
  }
  PrefsWrapper::SetString(kHashKey, digest.hex);
  PrefsWrapper::SetBool(kDidSetHashKey, true);
  PrefsWrapper::Save();
  return true;
}

void SaveFileHashValidator::OnSaveFileSaved(const Digest& digest) {
  PrefsWrapper::SetString(kHashKey, digest.hex);
  PrefsWrapper::DeleteKey(kReplacedHashKey);
  PrefsWrapper::SetBool(kDidSetHashKey, true);
}

void SaveFileHashValidator::OnSaveFileWriteFailed() {
  if (PrefsWrapper::HasKey(kReplacedHashKey)) {
    PrefsWrapper::SetString(kHashKey, PrefsWrapper::GetString(kReplacedHashKey, ""));
    PrefsWrapper::DeleteKey(kReplacedHashKey);
  } else {
    // The first write failed: no file the game wrote has a digest yet, and a digest flag
    // without a digest would make the next start take the backup for an edited file.
    PrefsWrapper::DeleteKey(kHashKey);
    PrefsWrapper::DeleteKey(kDidSetHashKey);
  }
  PrefsWrapper::Save();
}

bool SaveFileHashValidator::DoesSaveFileMatchHash(std::string_view text) {
  const Digest digestOfText(text);
  const std::string& digest = digestOfText.hex;
  if (PrefsWrapper::GetString(kReplacedHashKey, "") == digest) {
    // The last run stopped before the write that would have replaced this file: it is the
    // game's own, and its digest the stored one again.
    OnSaveFileSaved(digestOfText);
    return true;
  }
  if (!CheckIsOn()) return true;
  const std::string stored = PrefsWrapper::GetString(kHashKey, "");
  if (!stored.empty()) {
    if (stored == digest) {
      // A replaced digest left from the last write names a file that is gone.
      PrefsWrapper::DeleteKey(kReplacedHashKey);
      return true;
    }
    vantrel::analytics::ErrorLogger::LogError("Save file hash does not match with save file");
    return false;
  }
  if (vantrel::SettingsStoreUtility::GetBool(kDidSetHashKey, false)) {
    vantrel::analytics::ErrorLogger::LogError("Save file hash does not exist");
    return false;
  }
  return true;
}

}  // namespace yolkrise

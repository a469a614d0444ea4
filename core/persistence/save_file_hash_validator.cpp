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

std::string Digest(std::string_view text) { return engine::Md5Hex(text); }

bool CheckIsOn() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config && config->EnableFeatures.SaveFileHashMatching;
}

}  // namespace

void SaveFileHashValidator::OnSaveFileWriting(std::string_view text) {
  const std::string digest = Digest(text);
  if (PrefsWrapper::GetString(kHashKey, "") == digest || PrefsWrapper::GetString(kPendingHashKey, "") == digest) return;
  PrefsWrapper::SetString(kPendingHashKey, digest);
  PrefsWrapper::Save();
}

void SaveFileHashValidator::OnSaveFileSaved(std::string_view text) {
  PrefsWrapper::SetString(kHashKey, Digest(text));
  PrefsWrapper::DeleteKey(kPendingHashKey);
  vantrel::SettingsStoreUtility::SetBool(kDidSetHashKey, true);
}

void SaveFileHashValidator::OnSaveFileWriteFailed() {
  if (!PrefsWrapper::HasKey(kPendingHashKey)) return;
  PrefsWrapper::DeleteKey(kPendingHashKey);
  PrefsWrapper::Save();
}

bool SaveFileHashValidator::DoesSaveFileMatchHash(std::string_view text) {
  const std::string digest = Digest(text);
  if (PrefsWrapper::GetString(kPendingHashKey, "") == digest) {
    // The last run stopped between writing this text and recording it: record it now, so
    // that the next pending digest does not replace the one this file matches.
    OnSaveFileSaved(text);
    return true;
  }
  if (!CheckIsOn()) return true;
  const std::string stored = PrefsWrapper::GetString(kHashKey, "");
  if (!stored.empty()) {
    if (stored == digest) return true;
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

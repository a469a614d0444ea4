#include "core/config/local_config_feature.hpp"

#include "core/config/app_config_holder.hpp"
#include "core/facades/app_info.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/storage/file_utility.hpp"
#include "core/storage/json_file_reader.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel {

features::IFeature* LocalConfigFeature::Init(features::IContext& /*context*/) {
  if (!Config) {
    LogUtility::Warning(ToString(), "no configuration template is set; the configuration stays empty");
    return this;
  }
  m_instance = UseNewInstance ? std::shared_ptr<features::AppConfig>(Config->CreateNewInstance()) : Config;
  LoadConfig();
  AppConfigHolder::SetConfig(m_instance);
  return this;
}

void LocalConfigFeature::LoadConfig() {
  // The version is recorded before anything is read, so that a failure below does not
  // repeat the version change at the next start.
  const bool sameVersion = CheckVersion();
  // The defaults go first in every case: a cached delivery may name only some records,
  // and what it leaves out must still come from the shipped configuration.
  ApplyJson(DefaultConfigData, "the default configuration");
  const std::string cachePath = runtime::StoragePaths::ConfigCachePath();
  if (!sameVersion) {
    if (runtime::FileUtility::IsFileExist(cachePath)) runtime::FileUtility::Delete(cachePath);
    return;
  }
  try {
    if (ApplyJson(runtime::JsonFileReader::ReadFile(cachePath), "the configuration cache"))
      engine::Log::Info("The configuration starts on the cached delivery of flight " +
                        std::to_string(m_instance->ToJson().value("FlightVersion", 0)));
  } catch (const std::exception& e) {
    LogUtility::Warning(ToString(), e.what());
  }
}

bool LocalConfigFeature::CheckVersion() {
  const std::string version = AppInfo::Version();
  if (runtime::PrefsWrapper::GetString(kAppVersionKey, "") == version) return true;
  runtime::PrefsWrapper::SetString(kAppVersionKey, version);
  runtime::PrefsWrapper::Save();
  return false;
}

bool LocalConfigFeature::ApplyJson(std::string_view text, std::string_view source) {
  try {
    runtime::JsonFileReader::DeserializeConfigAssetFromJson(text, *m_instance);
    return true;
  } catch (const std::exception& e) {
    LogUtility::Warning(ToString(), std::string(source) + " is not usable: " + e.what());
    return false;
  }
}

}  // namespace vantrel

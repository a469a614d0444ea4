#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/features/app_config.hpp"
#include "core/features/feature.hpp"

namespace vantrel {

/// Fills the configuration once at start: the default configuration shipped with the game,
/// and over it the cached remote configuration of the previous run when the application
/// version has not changed since that run. After a version change the cache of the older
/// version is deleted. The result becomes the configuration in use (`AppConfigHolder`).
class LocalConfigFeature : public features::Feature {
 public:
  /// The settings key holding the application version the cache was accepted for.
  static constexpr std::string_view kAppVersionKey = "app_version";

  /// The template: the class of the configuration, and the object itself when
  /// `UseNewInstance` is off.
  std::shared_ptr<features::AppConfig> Config;
  /// The default configuration as JSON text.
  std::string DefaultConfigData;
  /// Where data names the default configuration: a file of the streaming assets, read into
  /// `DefaultConfigData` by whoever makes the feature from data.
  std::string DefaultConfigFile;
  bool UseNewInstance = true;

  /// The configuration in use; null before `Init`.
  const std::shared_ptr<features::AppConfig>& Instance() const { return m_instance; }

  /// Runs whether or not the feature is enabled; never fails (every failure falls back to
  /// the default configuration with a warning).
  features::IFeature* Init(features::IContext& context) override;

 private:
  void LoadConfig();
  /// Whether "app_version" already held the application's version; records it when not.
  bool CheckVersion();
  /// Whether the text was read (a failure is logged and leaves what was there).
  bool ApplyJson(std::string_view text, std::string_view source);

  std::shared_ptr<features::AppConfig> m_instance;
};

template <class V>
void Fields(V& v, LocalConfigFeature& feature) {
  ConfigAssetFields(v, feature);
  v("DefaultConfigFile", feature.DefaultConfigFile);
  v("UseNewInstance", feature.UseNewInstance);
}

}  // namespace vantrel

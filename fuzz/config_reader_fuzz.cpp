// Feeds arbitrary text to the configuration reader as the default configuration and the
// cache are read at start: overwriting the shared configuration must never fail other than
// by `JsonReadError`, and what it read must write and read back unchanged. The settings
// store's file reader gets the same text.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/config/shared_app_config.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/settings/settings_store.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

const std::filesystem::path& SettingsFile() {
  static const std::filesystem::path file = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("yolkrise-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder / "settings.json";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);

  yolkrise::SharedAppConfig config;
  try {
    vantrel::runtime::JsonFileReader::DeserializeConfigAssetFromJson(text, config);
  } catch (const vantrel::runtime::JsonReadError&) {
    return 0;
  }
  const std::string written = engine::serialization::DumpJson(config.ToJson());
  yolkrise::SharedAppConfig back;
  vantrel::runtime::JsonFileReader::DeserializeConfigAssetFromJson(written, back);
  if (engine::serialization::DumpJson(back.ToJson()) != written) std::abort();
  (void)back.GetHouseProgressionCount();
  (void)back.GetEnabledEndlessPieceConfigs();

  std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  engine::SettingsStore store(SettingsFile());
  (void)store.GetString("app_version");
  return 0;
}

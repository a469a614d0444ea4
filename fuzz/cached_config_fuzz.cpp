// Feeds arbitrary text as the cached remote configuration, read over the shipped default as
// the game reads it at start. Whatever the cache holds, every count and amount of the table of
// limits must then be within its range, and the levels must be playable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/config/buildable_levels.hpp"
#include "core/config/config_amount_limits.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

const engine::serialization::Json& DefaultConfiguration() {
  static const engine::serialization::Json json = [] {
    yolkrise::SharedAppConfig shipped;
    try {
      vantrel::runtime::JsonFileReader::DeserializeConfigAsset(YOLKRISE_DEFAULT_CONFIG, shipped);
    } catch (const vantrel::runtime::JsonReadError&) {
      std::abort();  // the shipped file must read
    }
    return shipped.ToJson();
  }();
  return json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  yolkrise::SharedAppConfig config;
  config.OverwriteFromJson(DefaultConfiguration());
  // Through the configuration's class, as the local configuration feature reads the cache.
  vantrel::features::AppConfig& asRead = config;
  try {
    vantrel::runtime::JsonFileReader::DeserializeConfigAssetFromJson(text, asRead);
  } catch (const vantrel::runtime::JsonReadError&) {
    return 0;  // the start-up keeps the default then
  }
  yolkrise::VisitConfigAmounts(config, [](const yolkrise::AmountPlace&, auto& value, yolkrise::AmountRange range) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, std::string>) {
      if (yolkrise::OutOfRangeAmountText(value, range)) std::abort();
    } else {
      if (value < range.min || value > range.max) std::abort();
    }
  });
  if (!yolkrise::UnbuildableLevels(config).empty()) std::abort();
  return 0;
}

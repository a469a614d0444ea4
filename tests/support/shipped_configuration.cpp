/*
 * Reads the default configuration into a new object on each call, so a test can change its copy
 * without touching another's.
 */
#include "tests/support/shipped_configuration.hpp"

#include <stdexcept>

#include "engine/io/file_io.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise::testing {

std::shared_ptr<SharedAppConfig> ShippedConfiguration() {
  auto config = std::make_shared<SharedAppConfig>();
  // The folder is looked up at the time of the call, so any switch of it must come first.
  const auto text = engine::ReadWholeFile(engine::Paths::StreamingAssetsPath() / "config" / "default_config.json");
  const auto json = text ? engine::serialization::ParseJson(*text) : std::nullopt;
  // A missing file and malformed JSON both end here.
  if (!json) throw std::runtime_error("the shipped configuration cannot be read");
  config->OverwriteFromJson(*json);
  return config;
}

}  // namespace yolkrise::testing

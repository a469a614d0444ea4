// Feeds arbitrary remote deliveries of one record list to the configuration merge, as the
// flights deliver them: the first byte chooses the list (adverts, skins, products and their
// rewards, cooldowns, the forbidden words and their symbols, the slot machine's rewards and
// level skins, the login bonus amounts, the live events and their banners, the house tiers and
// the interior rooms), the rest is its JSON value. The
// delivery is merged into a copy of the shipped default configuration, as the configuration
// manager merges it. A merge without error must leave every other key as it was, read back
// unchanged from what it writes, and give the same configuration when delivered twice.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/config/shared_app_config.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

using engine::serialization::Json;

constexpr std::array<std::string_view, 15> kLists = {
    "VantAdsProviderBasic", "VantAdsProviderAdvanced", "PlayerSkinUnlockRules",  "InAppProducts",
    "CooldownConfig",       "ForbiddenWords",          "LeetSymbols",            "GameConfig",
    "SlotsRewardConfig",    "SkinSlotsRewardConfig",   "DailyLoginBonusRewards",
    // The live events, their banners' colours, the house tiers and the interior rooms.
    "LiveEvents",           "LiveEventUI",             "HouseProgression",       "InteriorRoomsConfig"};

const Json& DefaultConfiguration() {
  static const Json json = [] {
    yolkrise::SharedAppConfig config;
    try {
      vantrel::runtime::JsonFileReader::DeserializeConfigAsset(YOLKRISE_DEFAULT_CONFIG, config);
    } catch (const vantrel::runtime::JsonReadError&) {
      std::abort();  // the shipped file must read
    }
    return config.ToJson();
  }();
  return json;
}

Json Merged(const Json& base, const Json& delivery, bool& clean) {
  yolkrise::SharedAppConfig config;
  config.OverwriteFromJson(base);
  clean = config.OverwriteFromJson(delivery).empty();
  return config.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  if (text.empty()) return 0;
  const std::string key(kLists[static_cast<unsigned char>(text.front()) % kLists.size()]);
  auto value = engine::serialization::ParseJson(text.substr(1));
  if (!value) return 0;
  Json delivery = Json::object();
  delivery[key] = std::move(*value);

  const Json& base = DefaultConfiguration();
  bool clean = false;
  const Json once = Merged(base, delivery, clean);
  if (!clean) return 0;  // the configuration manager drops such a delivery whole
  for (const auto& [name, kept] : base.items())
    if (name != key && once.at(name) != kept) std::abort();
  bool again = false;
  if (Merged(once, delivery, again) != once || !again) std::abort();
  bool reread = false;
  if (Merged(Json::object(), once, reread) != once || !reread) std::abort();
  return 0;
}

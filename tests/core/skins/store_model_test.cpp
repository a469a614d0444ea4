// The generic store model: prices looked up by currency name or by the currency itself, and
// store items looked up by name only, as the scene data gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/skins/skin_info_object.hpp"
#include "core/skins/store_item_database_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/scene_files.hpp"

namespace {

using vantrel::runtime::CurrencyObject;
using vantrel::runtime::SkinInfoObject;
using vantrel::runtime::StoreItemDatabaseObject;

// A look-up by name compares text exactly, including case, while a look-up by currency compares
// the object's identity. Coins is priced at 200 and again at 999, and both forms return 200, the
// earlier entry.
TEST(StoreModel, APriceIsFoundByItsCurrencysNameOrByThatVeryCurrencyAndTheFirstOneWins) {
  const auto coins = std::make_shared<const CurrencyObject>(CurrencyObject{"Coins"});
  const auto gems = std::make_shared<const CurrencyObject>(CurrencyObject{"Gems"});
  const CurrencyObject otherCoins{"Coins"};  // the same name, another currency object
  // The last price has no currency. A name that matches nothing, such as "Stars", passes over it
  // on the way to an empty result.
  const SkinInfoObject skin{engine::AssetReference("Skins/player.duck"), {{gems, 5}, {coins, 200}, {coins, 999}, {nullptr, 7}}};
  const struct {
    const char* name;
    std::optional<vantrel::runtime::SkinCostInfo> found;
    std::optional<std::int32_t> cost;
  } cases[] = {
      {"by name", skin.GetCost("Coins"), 200},
      {"by the currency", skin.GetCost(*coins), 200},
      {"another currency", skin.GetCost(*gems), 5},
      {"the same name in another currency object", skin.GetCost(otherCoins), std::nullopt},
      {"a name no price has", skin.GetCost("Stars"), std::nullopt},
      {"a name differing in case", skin.GetCost("coins"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides must agree on whether there is a price before either optional is read.
    ASSERT_EQ(c.found.has_value(), c.cost.has_value());
    if (c.found) {
      EXPECT_EQ(c.found->Cost, *c.cost);
    }
  }
  EXPECT_FALSE(SkinInfoObject{}.GetCost("Coins").has_value());
}

TEST(StoreModel, PricesReadFromDataShareTheCurrencyTheyNameAndKeepItThroughACopy) {
  // The real asset folder is used, so "Store/Coins" has to exist there under that name.
  const yolkrise::testing::ScopedResourcesRoot root(std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets");
  const char* text = R"({"Costs": [{"Currency": {"asset": "Store/Coins"}, "Cost": 250}], "TemplateAsset": {"address": "Skins/Duck/Bird"}})";
  SkinInfoObject read;
  SkinInfoObject again;
  ASSERT_TRUE(engine::serialization::OverwriteFromJsonText(text, read).empty());
  ASSERT_TRUE(engine::serialization::OverwriteFromJsonText(text, again).empty());
  const auto coins = engine::Resources::Load<CurrencyObject>("Store/Coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->CurrencyName, "Coins");
  // The currency comes from one record and the price from the other. This works only if both
  // resolved the reference to one shared object, since matching is by identity; equal but separate
  // objects would give an empty result.
  EXPECT_EQ(again.GetCost(*read.Costs.front().Currency)->Cost, 250);  // the same loaded currency object

  SkinInfoObject copy;
  // The record is written out and read back, so the currency must be stored as a reference that
  // resolves to the same object again.
  const auto errors = engine::serialization::OverwriteFromJson(engine::serialization::WriteRecord(read), copy);
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(copy.GetCost(*coins)->Cost, 250);
  EXPECT_EQ(copy.TemplateAsset, read.TemplateAsset);

  SkinInfoObject broken;
  // A currency that cannot be resolved is reported as an error, and its cost of 5 does not turn up
  // under another name.
  EXPECT_FALSE(engine::serialization::OverwriteFromJsonText(R"({"Costs": [{"Currency": {"asset": "Store/Nothing"}, "Cost": 5}]})", broken).empty());
  EXPECT_FALSE(broken.GetCost("Coins").has_value());
}

// The data is built to catch a mix-up: "Hat" is the name of the first and third items but the
// identifier of the second. Asking for it gives the first, whose template is Store/hat. The
// identifier "id.hat", the lower-case "hat" and an empty name find nothing.
TEST(StoreModel, AStoreItemIsFoundByItsNameNeverByItsIdentifier) {
  StoreItemDatabaseObject database;
  const auto errors = engine::serialization::OverwriteFromJsonText(R"({"Items": [
    {"StoreItemID": "id.hat", "StoreItemName": "Hat", "TemplateAsset": {"address": "Store/hat"}},
    {"StoreItemID": "Hat", "StoreItemName": "Scarf", "TemplateAsset": {"address": "Store/scarf"}},
    {"StoreItemID": "id.hat2", "StoreItemName": "Hat", "TemplateAsset": {"address": "Store/hat2"}}]})", database);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(database.Items.size(), 3u);
  const struct {
    const char* name;
    const char* templateAsset;  // none: nothing found
  } cases[] = {{"Hat", "Store/hat"}, {"Scarf", "Store/scarf"}, {"id.hat", nullptr}, {"hat", nullptr}, {"", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const vantrel::runtime::StoreItemObject* item = database.GetItem(c.name);
    // Checks that an item is present exactly when one is expected, so the template comparison
    // below never meets a null pointer.
    ASSERT_EQ(item != nullptr, c.templateAsset != nullptr);
    if (item) {
      EXPECT_EQ(item->TemplateAsset, engine::AssetReference(c.templateAsset));
    }
  }
}

}  // namespace

// Feeds arbitrary texts to the store stand-in: the first line is a product id, the rest the
// file of owned products it finds in the data folder. Whatever the file holds: a restore
// answers each owned product once in order with a receipt that is JSON naming it; buying the
// product (not consumable) leaves it owned exactly once beside what was owned before, or, for
// an id that is not text, fails and changes nothing.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/store/store.hpp"
#include "engine/text/utf8.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

const std::filesystem::path& OwnedFile() {
  static const std::filesystem::path file = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("yolkrise-fuzz-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder / engine::store::Store::kOwnedFileName;
  }();
  return file;
}

bool ReceiptNames(const std::string& receipt, const std::string& sku) {
  const auto json = engine::serialization::ParseJson(receipt);
  return json && json->is_object() && json->contains("productId") && (*json)["productId"].is_string() &&
         (*json)["productId"].get<std::string>() == sku;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const std::size_t split = text.find('\n');
  const std::string sku(text.substr(0, split));
  const std::string_view file = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
  std::ofstream(OwnedFile(), std::ios::binary | std::ios::trunc).write(file.data(), static_cast<std::streamsize>(file.size()));

  std::vector<std::string> restored;
  std::vector<std::string> bought;
  std::vector<std::string> failed;
  bool badReceipt = false;
  engine::store::StoreAnswers answers;
  answers.restored = [&](const std::string& id, const std::string& receipt) {
    restored.push_back(id);
    badReceipt |= !ReceiptNames(receipt, id);
  };
  answers.purchased = [&](const std::string& id, const std::string& receipt) {
    bought.push_back(id);
    badReceipt |= !ReceiptNames(receipt, id);
  };
  answers.failed = [&](const std::string& id, const std::string&) { failed.push_back(id); };
  engine::store::Store store(OwnedFile(), answers);
  store.Connect({sku});
  store.SetScriptedAnswer(engine::store::Store::Answer::Buy);

  const std::vector<std::string> before = store.OwnedProducts();
  store.Restore();
  if (restored != before) std::abort();
  for (const std::string& id : before)
    if (id.empty()) std::abort();

  store.Buy(sku);
  const std::vector<std::string> after = store.OwnedProducts();
  if (engine::text::SanitisedUtf8(sku) != sku) {
    if (failed != std::vector<std::string>{sku} || !bought.empty() || after != before) std::abort();
  } else if (bought != std::vector<std::string>{sku} || !failed.empty()) {
    std::abort();
  } else if (!sku.empty()) {
    const auto copies = std::count(after.begin(), after.end(), sku);
    const bool owned = std::find(before.begin(), before.end(), sku) != before.end();
    if (owned ? after != before : copies != 1) std::abort();
    for (const std::string& id : before)
      if (std::find(after.begin(), after.end(), id) == after.end()) std::abort();
  }
  if (badReceipt) std::abort();
  return 0;
}

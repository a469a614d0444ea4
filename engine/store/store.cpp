#include "engine/store/store.hpp"

#include <algorithm>
#include <utility>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/text/utf8.hpp"

namespace engine::store {

namespace {

// Written through the JSON writer: a product id from the configuration may hold quotes.
std::string ReceiptFor(const std::string& sku) {
  serialization::Json receipt = serialization::Json::object();
  receipt["productId"] = sku;
  receipt["store"] = "TestStore";
  return serialization::DumpJson(receipt);
}

}  // namespace

Store::Store(std::filesystem::path ownedFile, StoreAnswers answers)
    : m_ownedFile(std::move(ownedFile)), m_answers(std::move(answers)) {}

Store::~Store() {
  if (m_asking) NativeDialog::Close();
}

void Store::Connect(std::vector<std::string> nonConsumables) {
  m_nonConsumables = std::move(nonConsumables);
  m_connected = true;
}

void Store::Buy(const std::string& sku) {
  if (!m_connected) {
    if (m_answers.failed) m_answers.failed(sku, "The store is not connected");
    return;
  }
  // A store's product ids are text; one that is not (a broken configuration) could be neither
  // shown in the question nor kept among the owned products as it is.
  if (text::SanitisedUtf8(sku) != sku) {
    if (m_answers.failed) m_answers.failed(sku, "Not a product of the store");
    return;
  }
  if (m_scripted) {
    Settle(sku, *m_scripted);
    return;
  }
  m_asking = true;
  NativeDialog::Show({"Test store",
                      "Buy " + sku + "?",
                      {{"Buy", [this, sku] { Settle(sku, Answer::Buy); }},
                       {"Cancel", [this, sku] { Settle(sku, Answer::Cancel); }},
                       {"Fail", [this, sku] { Settle(sku, Answer::Fail); }}},
                      [this, sku] { Settle(sku, Answer::Cancel); }});
}

void Store::Settle(const std::string& sku, Answer answer) {
  m_asking = false;
  switch (answer) {
    case Answer::Buy: {
      const bool keeps = std::find(m_nonConsumables.begin(), m_nonConsumables.end(), sku) != m_nonConsumables.end();
      std::vector<std::string> owned = OwnedProducts();
      if (keeps && std::find(owned.begin(), owned.end(), sku) == owned.end()) {
        owned.push_back(sku);
        SaveOwned(owned);
      }
      if (m_answers.purchased) m_answers.purchased(sku, ReceiptFor(sku));
      return;
    }
    case Answer::Cancel:
      if (m_answers.cancelled) m_answers.cancelled(sku, "Purchase cancelled by the user");
      return;
    case Answer::Fail:
      if (m_answers.failed) m_answers.failed(sku, "The purchase failed");
      return;
  }
}

void Store::Restore() {
  for (const std::string& sku : OwnedProducts())
    if (m_answers.restored) m_answers.restored(sku, ReceiptFor(sku));
}

std::vector<std::string> Store::OwnedProducts() const {
  std::error_code missing;
  if (!std::filesystem::exists(m_ownedFile, missing)) return {};
  std::string error;
  const auto text = ReadWholeFile(m_ownedFile, &error);
  const auto json = text ? serialization::ParseJson(*text, &error) : std::nullopt;
  std::vector<std::string> owned;
  if (json && json->is_array()) {
    for (const auto& item : *json)
      if (item.is_string() && !item.get<std::string>().empty()) owned.push_back(item.get<std::string>());
    return owned;
  }
  Log::Warning("The store's owned products are unreadable (" + m_ownedFile.string() + "); none are owned");
  return owned;
}

void Store::SaveOwned(const std::vector<std::string>& owned) const {
  serialization::Json list = serialization::Json::array();
  for (const std::string& sku : owned) list.push_back(sku);
  std::error_code ignored;
  std::filesystem::create_directories(m_ownedFile.parent_path(), ignored);
  if (const FileResult result = WriteFileAtomically(m_ownedFile, serialization::DumpJson(list)); !result)
    Log::Error("The store's owned products could not be saved: " + result.error);
}

}  // namespace engine::store

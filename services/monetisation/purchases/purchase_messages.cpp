#include "services/monetisation/purchases/purchase_messages.hpp"

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::billing {

std::string PurchaseMessageText(const std::optional<billing::Sku>& sku, const std::string* error) {
  engine::serialization::Json text = engine::serialization::Json::object();
  text["sku"] = sku ? sku->ID : std::string();
  if (error) text["error"] = *error;
  return engine::serialization::DumpJson(text);
}

}  // namespace vantrel::billing

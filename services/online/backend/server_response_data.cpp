#include "services/online/backend/server_response_data.hpp"

#include "engine/serialization/json_fields.hpp"

namespace vantrel {

bool ReadServerError(const engine::serialization::Json& reply, std::optional<ServerErrorObjectInfo>& error) {
  error.reset();
  const auto it = reply.find("error");
  if (it == reply.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  ServerErrorObjectInfo record;
  if (!engine::serialization::OverwriteFromJson(*it, record).empty()) return false;
  if (record.code != 0 || !record.message.empty()) error = std::move(record);
  return true;
}

}  // namespace vantrel

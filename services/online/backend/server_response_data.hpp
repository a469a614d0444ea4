#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/json_codec.hpp"

namespace vantrel {

/// The backend's error record in a JSON reply.
struct ServerErrorObjectInfo {
  std::int32_t code = 0;
  std::string message;
  std::string details;
  std::int64_t timestamp = 0;

  template <class V>
  friend void Fields(V& v, ServerErrorObjectInfo& e) {
    v("code", e.code);
    v("message", e.message);
    v("details", e.details);
    v("timestamp", e.timestamp);
  }
};

/// The error of a JSON reply under "error": none when absent, or when its code is 0 and its
/// message empty (the backend sends such a record with every good reply). False when the
/// record is there but not of the expected shape.
bool ReadServerError(const engine::serialization::Json& reply, std::optional<ServerErrorObjectInfo>& error);

}  // namespace vantrel

#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/logging/log_utility.hpp"
#include "core/storage/json_file_reader.hpp"

namespace vantrel::runtime {

/// One reply of the backend, kept as its raw bytes.
class ServerResponse {
 public:
  explicit ServerResponse(std::string rawBytes) : m_rawBytes(std::move(rawBytes)) {}
  virtual ~ServerResponse() = default;

  const std::string& RawBytes() const { return m_rawBytes; }

 private:
  std::string m_rawBytes;
};

/// A backend reply that is JSON of a record: parsed once, when it arrives.
template <engine::serialization::Record T>
class JsonServerResponse : public ServerResponse {
 public:
  explicit JsonServerResponse(std::string rawBytes) : ServerResponse(std::move(rawBytes)) {
    try {
      m_response = JsonFileReader::DeserializeObjectFromJson<T>(RawBytes());
    } catch (const JsonReadError& e) {
      LogUtility::Warning("Server reply ignored: {0}", e.what());
    }
  }

  /// The parsed reply; nothing when the reply was empty or not JSON of a record.
  const std::optional<T>& GetResponse() const { return m_response; }

 private:
  std::optional<T> m_response;
};

}  // namespace vantrel::runtime

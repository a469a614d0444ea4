#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

/// The data of one save request: a copy of the object taken when the save was asked for,
/// turned into JSON text only when the write runs. Holding a copy means a deferred write
/// never reads an object that has gone or is being changed elsewhere; the newest request
/// for a file replaces the older ones, so the write still carries the latest state.
class SaveSnapshot {
 public:
  SaveSnapshot() = default;

  template <engine::serialization::Record T>
  static SaveSnapshot Of(const T& object) {
    auto copy = std::make_shared<const T>(object);
    return SaveSnapshot([copy] { return engine::serialization::DumpJson(engine::serialization::ToJson(*copy)); });
  }

  explicit operator bool() const { return static_cast<bool>(m_write); }
  std::string ToJsonText() const { return m_write ? m_write() : std::string(); }

 private:
  explicit SaveSnapshot(std::function<std::string()> write) : m_write(std::move(write)) {}

  std::function<std::string()> m_write;
};

/// A save request held while saving is not yet enabled.
struct QueuedSave {
  std::string Path;
  SaveSnapshot Data;
};

}  // namespace yolkrise

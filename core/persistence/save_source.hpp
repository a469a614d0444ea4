#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/serialization/json_codec.hpp"

namespace yolkrise {

/// What one save request writes, turned into JSON text only when the write runs. An object
/// held by a shared handle is written as it is at that moment, so every change made to it
/// between the request and the write reaches the file; the handle keeps it alive until
/// then. An object handed over by reference has a life the writer cannot know, so a copy
/// of it is taken when the save is asked for.
class SaveSource {
 public:
  SaveSource() = default;

  template <engine::serialization::Record T>
  static SaveSource Live(std::shared_ptr<const T> object) {
    return SaveSource([object = std::move(object)] {
      return engine::serialization::DumpJson(engine::serialization::ToJson(*object));
    });
  }

  template <engine::serialization::Record T>
  static SaveSource CopyOf(const T& object) {
    return Live(std::make_shared<const T>(object));
  }

  explicit operator bool() const { return static_cast<bool>(m_write); }
  std::string ToJsonText() const { return m_write ? m_write() : std::string(); }

 private:
  explicit SaveSource(std::function<std::string()> write) : m_write(std::move(write)) {}

  std::function<std::string()> m_write;
};

/// A save request held while saving is not yet enabled.
struct QueuedSave {
  std::string Path;
  SaveSource Data;
};

}  // namespace yolkrise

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
    const void* identity = object.get();
    return SaveSource(
        [object = std::move(object)] { return engine::serialization::DumpJson(engine::serialization::ToJson(*object)); },
        identity);
  }

  template <engine::serialization::Record T>
  static SaveSource CopyOf(const T& object) {
    return Live(std::make_shared<const T>(object));
  }

  explicit operator bool() const { return static_cast<bool>(m_write); }
  std::string ToJsonText() const { return m_write ? m_write() : std::string(); }
  /// Whether both write the same object: written at the same moment, they give the same text
  /// (the main file and the backup of one record).
  bool SameObjectAs(const SaveSource& other) const { return m_object && m_object == other.m_object; }

 private:
  SaveSource(std::function<std::string()> write, const void* object) : m_write(std::move(write)), m_object(object) {}

  std::function<std::string()> m_write;
  const void* m_object = nullptr;
};

/// A save request held while saving is not yet enabled.
struct QueuedSave {
  std::string Path;
  SaveSource Data;
};

}  // namespace yolkrise

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/threading/future.hpp"

#include "engine/serialization/json_codec.hpp"

namespace vantrel::runtime {

/// Writes text and records as files. The writers never throw: a failure is written to the
/// platform log and reported as false.
class JsonFileWriter final {
 public:
  JsonFileWriter() = delete;

  /// The temporary file of a safe write: the target's name with this appended.
  static constexpr std::string_view kTemporaryExtension = ".qtw";

  /// Writes the text as the whole file (UTF-8, no byte-order mark), creating its folder
  /// when missing. With `safeWrite` the file is replaced atomically through the temporary
  /// file, so that a crash or a full disk leaves the previous file whole.
  static bool WriteText(std::string_view path, std::string_view text, bool safeWrite);

  /// Writes the record's JSON text with `WriteText`.
  template <engine::serialization::Record T>
  static bool Serialize(std::string_view path, const T& record, bool safeWrite) {
    return WriteText(path, engine::serialization::DumpJson(engine::serialization::ToJson(record)), safeWrite);
  }

  /// `WriteText` on a worker thread. Two writes of one path must not overlap.
  static std::shared_ptr<threading::Future<bool>> WriteTextAsync(std::string path, std::string text, bool safeWrite) {
    auto future = threading::Future<bool>::Create();
    future->Process([path = std::move(path), text = std::move(text), safeWrite] { return WriteText(path, text, safeWrite); });
    return future;
  }

  /// `Serialize` on a worker thread, of a copy of the record taken now.
  template <engine::serialization::Record T>
  static std::shared_ptr<threading::Future<bool>> SerializeAsync(std::string path, T record, bool safeWrite) {
    auto future = threading::Future<bool>::Create();
    future->Process([path = std::move(path), record = std::move(record), safeWrite] { return Serialize(path, record, safeWrite); });
    return future;
  }
};

}  // namespace vantrel::runtime

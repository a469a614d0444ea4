#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/threading/future.hpp"

#include "engine/serialization/json_codec.hpp"

namespace engine {
class WriteBatch;
}  // namespace engine

namespace vantrel::runtime {

/// Writes text and records as files. The writers never throw: a failure is written to the
/// platform log and reported as false.
class JsonFileWriter final {
 public:
  JsonFileWriter() = delete;

  /// The temporary file of a safe write: the target's name with this appended.
  static constexpr std::string_view kTemporaryExtension = ".qtw";

  /// Writes the text as the whole file (UTF-8, no byte-order mark), creating its folder
  /// when missing. The file is replaced atomically through the temporary file
  /// (`engine::WriteFileAtomically`), so that a crash or a full disk leaves the previous file
  /// whole and a link planted at either name is never written through.
  /// With `batch`, the folder's flush is left to it (files written together flush it once).
  static bool WriteText(std::string_view path, std::string_view text, engine::WriteBatch* batch = nullptr);

  /// Writes the record's JSON text with `WriteText`.
  template <engine::serialization::Record T>
  static bool Serialize(std::string_view path, const T& record) {
    return WriteText(path, engine::serialization::DumpJson(engine::serialization::ToJson(record)));
  }

  /// `WriteText` on a worker thread. Two writes of one path must not overlap.
  static std::shared_ptr<threading::Future<bool>> WriteTextAsync(std::string path, std::string text) {
    auto future = threading::Future<bool>::Create();
    future->Process([path = std::move(path), text = std::move(text)] { return WriteText(path, text); });
    return future;
  }

  /// `Serialize` on a worker thread, of a copy of the record taken now.
  template <engine::serialization::Record T>
  static std::shared_ptr<threading::Future<bool>> SerializeAsync(std::string path, T record) {
    auto future = threading::Future<bool>::Create();
    future->Process([path = std::move(path), record = std::move(record)] { return Serialize(path, record); });
    return future;
  }
};

}  // namespace vantrel::runtime

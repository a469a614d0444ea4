#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/log_utility.hpp"
#include "core/threading/future.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace vantrel::runtime {

/// A file that cannot be read, or text that is not JSON.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the reader can fill: a record with a field table, or an object (such as a
/// configuration of a class chosen at run time) that overwrites itself from JSON.
template <class T>
concept JsonOverwritable = engine::serialization::Record<T> || requires(T& t, const engine::serialization::Json& j) {
  { t.OverwriteFromJson(j) } -> std::same_as<std::vector<std::string>>;
};

/// Reads records and configuration from JSON files and text. Fields are matched by name;
/// fields the text does not name keep their values and unknown names are ignored. A value
/// of the wrong type is left as it was and logged with its JSON path.
///
/// The readers do not catch: a file that cannot be read, or text that is not one JSON
/// object, throws `JsonReadError`, so that the caller chooses its fallback.
class JsonFileReader final {
 public:
  JsonFileReader() = delete;

  /// The whole file as text.
  static std::string ReadFile(std::string_view path);

  template <engine::serialization::Record T>
  static T Deserialize(std::string_view path) {
    T record{};
    DeserializeConfigAssetFromJson(ReadFile(path), record);
    return record;
  }

  /// A new record from the text; nothing for empty text.
  template <engine::serialization::Record T>
  static std::optional<T> DeserializeObjectFromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T record{};
    DeserializeConfigAssetFromJson(text, record);
    return record;
  }

  /// `Deserialize` on a worker thread; a failure ends the future in error.
  template <engine::serialization::Record T>
  static std::shared_ptr<threading::Future<T>> DeserializeAsync(std::string path) {
    auto future = threading::Future<T>::Create();
    future->Process([path = std::move(path)] { return Deserialize<T>(path); });
    return future;
  }

  /// `DeserializeConfigAsset` on a worker thread; the future's value is the asset.
  /// @warning The main thread must not read the asset until the future has completed.
  template <JsonOverwritable T>
  static std::shared_ptr<threading::Future<T*>> DeserializeConfigAssetAsync(std::string path, T& asset) {
    auto future = threading::Future<T*>::Create();
    future->Process([path = std::move(path), target = &asset] {
      DeserializeConfigAsset(path, *target);
      return target;
    });
    return future;
  }

  template <JsonOverwritable T>
  static void DeserializeConfigAsset(std::string_view path, T& asset) {
    DeserializeConfigAssetFromJson(ReadFile(path), asset);
  }

  template <JsonOverwritable T>
  static void DeserializeConfigAssetFromJson(std::string_view text, T& asset) {
    const std::vector<std::string> wrongTypes = OverwriteFromObjectText(text, [&asset](const engine::serialization::Json& json) {
      if constexpr (engine::serialization::Record<T>) {
        return engine::serialization::OverwriteFromJson(json, asset);
      } else {
        return asset.OverwriteFromJson(json);
      }
    });
    for (const auto& message : wrongTypes) LogUtility::Warning("JSON value ignored: {0}", message);
  }

 private:
  using Overwrite = std::function<std::vector<std::string>(const engine::serialization::Json&)>;
  /// What `overwrite` reports of the text's JSON object; throws `JsonReadError` (before
  /// anything is overwritten) when the text is not one.
  static std::vector<std::string> OverwriteFromObjectText(std::string_view text, const Overwrite& overwrite);
};

}  // namespace vantrel::runtime

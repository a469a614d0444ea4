#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model.hpp"
#include "core/models/model_blobs.hpp"
#include "core/models/model_entry.hpp"

namespace vantrel::models {

/// Makes the model of one manifest entry; none when it cannot.
using ModelConstructor = std::function<std::shared_ptr<Model>(const ModelEntry&)>;

/// The list of saved models (identifier and class of each), written beside the models'
/// texts and read first when they are loaded.
class Manifest {
 public:
  std::vector<ModelEntry> Entries;

  /// The shared manifest: the last one built or read.
  static Manifest& Instance();

  /// Fills the shared manifest with one entry per model, in list order.
  static void Build(const std::vector<std::shared_ptr<Model>>& models);
  /// The XML text of `Build` (models).
  static std::string Save(const std::vector<std::shared_ptr<Model>>& models);
  /// Creates the directory when missing, deletes the store files it holds (other files
  /// stay) and writes "manifest.xml" for the models.
  static bool Save(const std::string& directory, const std::vector<std::shared_ptr<Model>>& models);

  std::string ToXml() const;
  static std::optional<Manifest> FromXml(std::string_view text);

  /// Reads the manifest of the blobs and makes their models (`ConstructModels`).
  static void LoadAndConstruct(const std::optional<ModelBlobs>& blobs, ModelFilter isResult,
                               ModelLoadCallbacks<Model> callbacks);
  /// Reads "manifest.xml" of the directory and makes the models from their files.
  static void LoadAndConstruct(const std::string& directory, ModelFilter isResult, ModelLoadCallbacks<Model> callbacks);
  /// Makes the model of every entry of the shared manifest, in a routine on the shared
  /// runner that pauses until the end of the frame once a frame's worth of time is used.
  /// When one entry cannot be made, the models made so far are deleted again and
  /// `onError` names the entry; `onDone` is then not called.
  static void ConstructModels(ModelConstructor constructor, ModelFilter isResult, ModelLoadCallbacks<Model> callbacks);
};

}  // namespace vantrel::models

/*
 * Writes the ids and class names of a store's models as XML and builds the models again from such
 * a list. Both loads, from blobs in memory or from a directory, parse the manifest, put it into
 * the shared instance and hand a constructor for single models to one coroutine. The coroutine can
 * spread the work over several frames and ends in either the error or the done callback. Saving
 * replaces the same shared entries.
 */
#include "core/models/manifest.hpp"

#include <filesystem>
#include <system_error>

#include "core/models/model_store_files.hpp"
#include "core/models/routine_runner.hpp"
#include "core/models/type_resolver.hpp"
#include "core/models/xml_serialization_utility.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/xml_document.hpp"
#include "engine/loop/world.hpp"

namespace vantrel::models {

namespace {

// Entries name their class as text read from outside; only registered classes are made.
const ModelType* ResolveType(const ModelEntry& entry) {
  const ModelType* type = TypeResolver::GetGlobalType(entry.Type);
  if (!type)
    engine::Log::Error("Refusing model '" + entry.Id + "' because its type '" + entry.Type +
                       "' is not a registered model type");
  return type;
}

void ReportError(const ModelLoadCallbacks<Model>& callbacks, const std::string& message) {
  if (callbacks.onError) callbacks.onError(message);
}

// The parameters are taken by value because the routine can be suspended across frames, long after
// the call that started it has returned.
engine::Routine ConstructRoutine(std::vector<ModelEntry> entries, ModelConstructor constructor, ModelFilter isResult,
                                 ModelLoadCallbacks<Model> callbacks) {
  const engine::Time& time = engine::World::Current().GetTime();
  const double start = time.RealtimeSinceStartup();
  std::shared_ptr<Model> result;
  std::vector<std::shared_ptr<Model>> made;
  // The loop head has no increment: the position moves on only after a model has been made, so it
  // doubles as the count of finished models.
  for (std::size_t position = 0; position < entries.size();) {
    const ModelEntry& entry = entries[position];
    std::shared_ptr<Model> model = constructor(entry);
    if (!model) {
      // A store is loaded whole or not at all: nothing half-loaded stays registered.
      for (const auto& partial : made) partial->Delete();
      ReportError(callbacks, "Failed to deserialize type '" + entry.Type + "' with id '" + entry.Id + "'");
      co_return;
    }
    // Tested before the pointer is moved away on the next step. If several models match, the last
    // one in manifest order is the result.
    if (isResult(*model)) result = model;
    made.push_back(std::move(model));
    ++position;
    if (time.RealtimeSinceStartup() - start > time.UnscaledDeltaTime()) {
      // With 4 of 10 entries built this reports 0.4. The last model can report 1.0 and still wait
      // a frame before the done callback.
      if (callbacks.onProgress) callbacks.onProgress(static_cast<float>(position) / static_cast<float>(entries.size()));
      co_await engine::WaitForEndOfFrame{};
    }
  }
  // Also reached with no entries or no match; the result is then null, so receivers must check it.
  if (callbacks.onDone) callbacks.onDone(result);
}

}  // namespace

Manifest& Manifest::Instance() {
  static Manifest instance;
  return instance;
}

// Keeps the order of the models, which is the order a later load builds them in. The pointers must
// not be null.
void Manifest::Build(const std::vector<std::shared_ptr<Model>>& models) {
  std::vector<ModelEntry> entries;
  entries.reserve(models.size());
  for (const auto& model : models) entries.emplace_back(model->Id(), std::string(model->TypeName()));
  Instance().Entries = std::move(entries);
}

std::string Manifest::Save(const std::vector<std::shared_ptr<Model>>& models) {
  Build(models);
  return Instance().ToXml();
}

bool Manifest::Save(const std::string& directory, const std::vector<std::shared_ptr<Model>>& models) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // The error code decides, not the return value, because create_directories also returns false
  // when the directory already exists.
  if (error) {
    engine::Log::Error("Failed to create the model store directory '" + directory + "': " + error.message());
    return false;
  }
  // Clearing comes before writing, and a failure of either step gives false. Only the manifest is
  // written here, not the models' own data.
  if (!ModelStoreFiles::ClearDirectory(directory)) return false;
  return ModelStoreFiles::WriteText(std::filesystem::path(directory) / ModelStoreFiles::kManifestFile, Save(models));
}

std::string Manifest::ToXml() const {
  engine::XmlDocument document;
  engine::XmlNode entries = document.AppendChild("Manifest").AppendChild("Entries");
  for (const ModelEntry& entry : Entries) {
    engine::XmlNode node = entries.AppendChild("ModelEntry");
    node.AppendChild("Id").SetText(entry.Id);
    node.AppendChild("Type").SetText(entry.Type);
  }
  return document.Text();
}

// Text that does not parse, or has another root, gives no value; a manifest that lists no models
// gives a value with empty entries.
std::optional<Manifest> Manifest::FromXml(std::string_view text) {
  engine::XmlDocument document;
  if (!document.Parse(text)) return std::nullopt;
  const engine::XmlNode root = document.Child("Manifest");
  if (!root) return std::nullopt;
  Manifest manifest;
  for (const engine::XmlNode node : root.Child("Entries").Children("ModelEntry"))
    manifest.Entries.emplace_back(node.Child("Id").Text(), node.Child("Type").Text());
  return manifest;
}

void Manifest::LoadAndConstruct(const std::optional<ModelBlobs>& blobs, ModelFilter isResult,
                                ModelLoadCallbacks<Model> callbacks) {
  if (!blobs) return ReportError(callbacks, "Failed to load modelBlobs because it is null.");
  const std::string* manifestText = blobs->Find(ModelBlobs::kManifestKey);
  if (!manifestText) return ReportError(callbacks, "Failed to load modelBlobs as it does not contain a manifest.");
  std::optional<Manifest> manifest = FromXml(*manifestText);
  if (!manifest) return ReportError(callbacks, "Failed to deserialize manifest.");
  // Reached only with a parsed manifest, so any failure before this leaves the previous entries in
  // place. A model that fails later does not bring them back.
  Instance() = std::move(*manifest);
  // The lambda holds its own copy of the blobs, since models may still be built from them frames
  // after this call returns.
  ConstructModels(
      [texts = *blobs](const ModelEntry& entry) -> std::shared_ptr<Model> {
        const ModelType* type = ResolveType(entry);
        const std::string* text = texts.Find(entry.Id);
        // An unregistered class and a missing text both give null, which ends the whole load and
        // deletes the models made so far.
        if (!type || !text) return nullptr;
        return XmlSerializationUtility::XmlDeserializeFromString(*text, *type);
      },
      isResult, std::move(callbacks));
}

void Manifest::LoadAndConstruct(const std::string& directory, ModelFilter isResult,
                                ModelLoadCallbacks<Model> callbacks) {
  if (directory.empty())
    return ReportError(callbacks, "Failed to load models because the given directory is null or empty.");
  std::error_code error;
  // This overload reports through the error code instead of throwing; a query that fails counts as
  // a missing directory.
  if (!std::filesystem::is_directory(directory, error))
    return ReportError(callbacks, "Failed to load models because the given directory does not exist.");
  const std::optional<std::string> manifestText =
      engine::ReadWholeFile(std::filesystem::path(directory) / ModelStoreFiles::kManifestFile);
  // A manifest file that cannot be read and one that does not parse end in the same error message.
  std::optional<Manifest> manifest = manifestText ? FromXml(*manifestText) : std::nullopt;
  if (!manifest) return ReportError(callbacks, "Failed to deserialize manifest.");
  Instance() = std::move(*manifest);
  ConstructModels(
      [folder = std::filesystem::path(directory)](const ModelEntry& entry) -> std::shared_ptr<Model> {
        const ModelType* type = ResolveType(entry);
        if (!type) return nullptr;
        // The id is text from the manifest and is about to name a file, so it has to pass this
        // check before anything is read.
        const std::optional<std::filesystem::path> file = ModelStoreFiles::ModelFile(folder, entry.Id);
        if (!file) {
          engine::Log::Error("Refusing model '" + entry.Id + "' because its id is not a GUID");
          return nullptr;
        }
        const std::optional<std::string> text = engine::ReadWholeFile(*file);
        return text ? XmlSerializationUtility::XmlDeserializeFromString(*text, *type) : nullptr;
      },
      isResult, std::move(callbacks));
}

void Manifest::ConstructModels(ModelConstructor constructor, ModelFilter isResult,
                               ModelLoadCallbacks<Model> callbacks) {
  // The routine gets a copy of the shared entries, so a save or another load that replaces them
  // between frames does not disturb its loop.
  RoutineRunner::Run(ConstructRoutine(Instance().Entries, std::move(constructor), isResult, std::move(callbacks)));
}

}  // namespace vantrel::models

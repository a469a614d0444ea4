// The model store's save and load operations of `Model`.
#include <algorithm>
#include <filesystem>

#include "core/models/list_utility.hpp"
#include "core/models/manifest.hpp"
#include "core/models/model.hpp"
#include "core/models/model_store_files.hpp"
#include "core/models/xml_serialization_utility.hpp"
#include "engine/log/log.hpp"

namespace vantrel::models {

// Saves models as blobs or as files in a directory, and starts loads from either form. The saving
// overloads come down to one routine per form, which cleans the list through this helper (nulls
// and repeats go, referenced models are added on request) and writes the manifest before the model
// texts. Loading hands over to Manifest and wraps the completion callback, so that references are
// resolved after the models have been made and before the caller hears of the result.
std::vector<std::shared_ptr<Model>> Model::WithReferences(std::vector<std::shared_ptr<Model>> models,
                                                          bool includeReferences) {
  std::erase(models, nullptr);
  if (includeReferences) {
    // Gathered apart from the list being walked, because appending to that list could invalidate
    // the loop's iterators.
    std::vector<std::shared_ptr<Model>> referenced;
    for (const auto& model : models) ListUtility::AddList(referenced, model->GetReferencedModels());
    ListUtility::AddList(models, referenced);
  }
  ListUtility::Distinct(models);
  return models;
}

std::optional<ModelBlobs> Model::SaveAll() { return Save(GetAll(), false); }

std::optional<ModelBlobs> Model::Save(std::vector<std::shared_ptr<Model>> models, bool includeReferences) {
  models = WithReferences(std::move(models), includeReferences);
  ModelBlobs blobs;
  blobs.Set(std::string(ModelBlobs::kManifestKey), Manifest::Save(models));
  for (const auto& model : models) blobs.Set(model->Id(), XmlSerializationUtility::XmlSerializeToString(*model));
  return blobs;
}

std::optional<ModelBlobs> Model::Save(const std::shared_ptr<Model>& model) {
  if (!model) {
    engine::Log::Error("Can't save Model if the given value is null!");
    return std::nullopt;
  }
  std::vector<std::shared_ptr<Model>> models{model};
  ListUtility::AddList(models, model->GetReferencedModels());
  // The references are already in the list, so they are not collected again. In a cycle the model
  // itself is among them, and the repeat is dropped by WithReferences.
  return Save(std::move(models), false);
}

bool Model::SaveAll(const std::string& directory) { return Save(directory, GetAll(), false); }

bool Model::Save(const std::string& directory, std::vector<std::shared_ptr<Model>> models, bool includeReferences) {
  if (directory.empty()) {
    engine::Log::Error("Can't save Models if the given directory name is empty!");
    return false;
  }
  models = WithReferences(std::move(models), includeReferences);
  // Identifiers become file names: every one must be a GUID before anything is touched.
  for (const auto& model : models) {
    if (!ModelStoreFiles::ModelFile(directory, model->Id())) {
      engine::Log::Error("Can't save Models to '" + directory + "' because the id '" + model->Id() +
                         "' is not a GUID");
      return false;
    }
  }
  // Has to precede the model files: it deletes the store files already in the directory, and would
  // take freshly written ones with them.
  if (!Manifest::Save(directory, models)) return false;
  bool written = true;
  // The write stands left of the &&, so it runs even after an earlier failure. One failed file
  // makes the result false but does not keep the others from being written.
  for (const auto& model : models)
    written = ModelStoreFiles::WriteText(*ModelStoreFiles::ModelFile(directory, model->Id()),
                                         XmlSerializationUtility::XmlSerializeToString(*model)) &&
              written;
  return written;
}

bool Model::Save(const std::string& directory, const std::shared_ptr<Model>& model) {
  if (!model) {
    engine::Log::Error("Can't save Model if the given value is null!");
    return false;
  }
  std::vector<std::shared_ptr<Model>> models = model->GetReferencedModels();
  // Added after the models it references; the manifest lists its entries in this order.
  models.push_back(model);
  return Save(directory, std::move(models), false);
}

// References wait until this point because a model may name one that is made after it. Models that
// have already collected theirs return at once, so walking the whole registry does not resolve
// them twice. The returned function can be called even when the caller gave no onDone.
std::function<void(std::shared_ptr<Model>)> Model::CollectThen(std::function<void(std::shared_ptr<Model>)> onDone) {
  return [onDone = std::move(onDone)](std::shared_ptr<Model> result) {
    // Resolving may release models and so change the registry; walk a copy.
    const std::vector<std::shared_ptr<Model>> registered = GetAll();
    for (const auto& model : registered) model->CollectReferences();
    if (onDone) onDone(std::move(result));
  };
}

void Model::LoadMatching(const std::optional<ModelBlobs>& blobs, ModelFilter isResult,
                         ModelLoadCallbacks<Model> callbacks) {
  // Called before the manifest is read, so the caller gets onStart even when the load then fails.
  if (callbacks.onStart) callbacks.onStart();
  callbacks.onDone = CollectThen(std::move(callbacks.onDone));
  Manifest::LoadAndConstruct(blobs, isResult, std::move(callbacks));
}

void Model::LoadMatching(const std::string& directory, ModelFilter isResult, ModelLoadCallbacks<Model> callbacks) {
  if (callbacks.onStart) callbacks.onStart();
  // Replaces the caller's onDone before the callbacks are moved on, so Manifest only sees the
  // wrapped one.
  callbacks.onDone = CollectThen(std::move(callbacks.onDone));
  Manifest::LoadAndConstruct(directory, isResult, std::move(callbacks));
}

}  // namespace vantrel::models

/*
 * Loads assets by key through a catalogue, from local files or downloaded bundles, and remembers
 * what was handed out until it is released. Loads go through LoadKey, which looks up the key,
 * starts downloads for bundles the cache lacks and then has ReadLocations read the assets; a
 * callback carries the result into the caller's operation. With nothing to download, that callback
 * runs before the load call returns. One shared state keeps the parsed catalogue, the held assets
 * and the prefabs of instances; nothing locks it, so calls and download callbacks must come on one
 * thread.
 */
#include "engine/assets/addressables.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.hpp"
#include "engine/assets/bundle_download.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/object.hpp"
#include "engine/object/ref.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

struct AddressablesState {
  std::filesystem::path cataloguePath;
  std::optional<AssetCatalogue> catalogue;
  // One entry for each successful load, so the same asset may stand here more than once.
  std::vector<Asset> held;
  std::map<InstanceId, Asset> instances;  // objects made from prefabs, with their prefab
  std::size_t sweepAt = kFirstSweep;      // the count of instances that next looks for gone ones
  static constexpr std::size_t kFirstSweep = 64;
};

AddressablesState& State() {
  static AddressablesState state;
  return state;
}

// Parses the catalogue on first need and keeps it. The pointer leads into the shared state and is
// good only until SetCataloguePath or Reset drops the catalogue, so code that waits for a download
// must copy what it needs.
const AssetCatalogue* Catalogue(std::string& error) {
  AddressablesState& state = State();
  if (state.catalogue) return &*state.catalogue;
  const std::filesystem::path path =
      state.cataloguePath.empty() ? Paths::StreamingAssetsPath() / "catalogue.json" : state.cataloguePath;
  const std::optional<std::string> text = ReadWholeFile(path);
  // A failed read leaves nothing behind, so the next call tries the file again.
  if (!text) {
    error = "no asset catalogue at '" + path.string() + "'";
    return nullptr;
  }
  std::vector<std::string> problems;
  state.catalogue = AssetCatalogue::Parse(*text, problems);
  // Problems inside the catalogue are only logged; whatever Parse returned is used from then on.
  for (const std::string& problem : problems) Log::Warning("Asset catalogue '" + path.string() + "': " + problem);
  return &*state.catalogue;
}

// An instance destroyed with its scene or by a plain Destroy, rather than released, lets its
// prefab go too: without this every level's skinned looks kept a parsed prefab each for good.
void ForgetDestroyedInstances() {
  AddressablesState& state = State();
  std::erase_if(state.instances, [](const auto& entry) {
    const Object* object = FindObjectById(entry.first);
    // An object already marked for destruction can still be found by its id, but counts as gone.
    return !object || object->IsPendingDestroy();
  });
  // Swept again once the live ones doubled: a few steps a new instance, whatever their number.
  state.sweepAt = std::max(AddressablesState::kFirstSweep, 2 * state.instances.size());
}

using Loaded = std::function<void(std::vector<Asset> assets, const std::string& error)>;

// Reads the assets of the locations once every remote bundle they need is in the cache.
void ReadLocations(const std::vector<CatalogueAsset>& locations, const Loaded& loaded) {
  std::vector<Asset> assets;
  // Keeps each bundle open for the length of this call, so ten assets from one bundle load it
  // once.
  std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
  std::string error;
  for (const CatalogueAsset& location : locations) {
    Asset asset;
    if (location.IsRemote()) {
      std::shared_ptr<AssetBundle>& bundle = bundles[location.bundle];
      if (!bundle) bundle = AssetBundle::LoadFromFolder(Addressables::CacheFolder() / location.bundle, error);
      // Assets read before the failure go along with the error: if the third of five fails, the
      // first two are passed on.
      if (!bundle) return loaded(std::move(assets), "bundle '" + location.bundle + "': " + error);
      const auto& inBundle = bundle->Assets();
      auto it = std::find_if(inBundle.begin(), inBundle.end(), [&](const Asset& a) { return a.Name() == location.name; });
      if (it == inBundle.end())
        return loaded(std::move(assets), "bundle '" + location.bundle + "' has no asset '" + location.name + "'");
      asset = *it;
    } else {
      std::optional<std::string> bytes = ReadWholeFile(Paths::StreamingAssetsPath() / location.file, &error);
      if (bytes) asset = ReadAsset(location.type, location.name, std::move(*bytes), location.file, error);
      // The asset also stays empty when its file could not be read, so this one check covers both
      // failures, and the error text comes from the step that failed.
      if (!asset) return loaded(std::move(assets), "'" + location.file + "': " + error);
    }
    assets.push_back(std::move(asset));
  }
  loaded(std::move(assets), {});
}

// Loads every asset of the key, downloading the remote bundles that the cache lacks first.
void LoadKey(std::string_view key, Loaded loaded) {
  std::string error;
  const AssetCatalogue* catalogue = Catalogue(error);
  if (!catalogue) return loaded({}, error);
  // Callbacks of downloads may run after this function has returned, so the locations are a copy
  // that each callback captures in turn.
  std::vector<CatalogueAsset> locations = catalogue->Locate(key);
  if (locations.empty()) return loaded({}, "no assets under the key '" + std::string(key) + "'");
  std::vector<CatalogueBundle> missing;
  for (const CatalogueAsset& location : locations) {
    if (!location.IsRemote()) continue;
    const CatalogueBundle* bundle = catalogue->FindBundle(location.bundle);
    if (!bundle) return loaded({}, "asset '" + location.address + "' names the unknown bundle '" + location.bundle + "'");
    // Several assets may share a bundle; it must be listed once, or it would be downloaded twice.
    const bool listed = std::any_of(missing.begin(), missing.end(), [&](const auto& b) { return b.name == bundle->name; });
    if (!listed && !BundleDownload::IsCached(*bundle, Addressables::CacheFolder())) missing.push_back(*bundle);
  }
  if (missing.empty()) return ReadLocations(locations, loaded);

  struct Downloads {
    std::size_t remaining;
    std::string firstError;
  };
  // The full count is set before the first download starts, so a callback that runs inside Start
  // cannot bring it to zero while others are still to be started.
  auto downloads = std::make_shared<Downloads>(Downloads{missing.size(), {}});
  for (const CatalogueBundle& bundle : missing) {
    BundleDownload::Start(bundle, Addressables::CacheFolder(), [downloads, locations, loaded](const std::string& e) {
      if (!e.empty() && downloads->firstError.empty()) downloads->firstError = e;
      // Only the last download to end reports, whether or not it failed itself. With three bundles
      // of which the second fails, the error is kept and passed on after the third has ended.
      if (--downloads->remaining > 0) return;
      if (!downloads->firstError.empty()) return loaded({}, downloads->firstError);
      ReadLocations(locations, loaded);
    });
  }
}

}  // namespace

// Dropping the parsed catalogue makes the next lookup read the new path; an empty path brings back
// the default one. Held assets and instances stay recorded.
void Addressables::SetCataloguePath(std::filesystem::path path) {
  State().cataloguePath = std::move(path);
  State().catalogue.reset();
}

// Also forgets the chosen path and the sweep threshold. Objects made from prefabs are not
// destroyed, only their records go.
void Addressables::Reset() { State() = AddressablesState{}; }

std::filesystem::path Addressables::CacheFolder() { return Paths::PersistentDataPath() / "AssetCache"; }

bool Addressables::ClearCache() {
  std::error_code error;
  std::filesystem::remove_all(CacheFolder(), error);
  // A cache folder that does not exist is no error, so clearing an empty cache succeeds.
  return !error;
}

AssetOperation<std::vector<CatalogueAsset>> Addressables::LoadResourceLocations(std::string_view key) {
  std::string error;
  const AssetCatalogue* catalogue = Catalogue(error);
  if (!catalogue) return AssetOperation<std::vector<CatalogueAsset>>::Failed(error);
  return AssetOperation<std::vector<CatalogueAsset>>::Completed(catalogue->Locate(key));
}

AssetOperation<std::int64_t> Addressables::GetDownloadSize(std::string_view key) {
  std::string error;
  const AssetCatalogue* catalogue = Catalogue(error);
  if (!catalogue) return AssetOperation<std::int64_t>::Failed(error);
  std::int64_t bytes = 0;
  std::vector<std::string> counted;
  for (const CatalogueAsset& location : catalogue->Locate(key)) {
    // A bundle counts once however many of the key's assets it holds: three assets in one uncached
    // bundle of 500 bytes add 500, not 1500. Local assets add nothing.
    if (!location.IsRemote() || std::find(counted.begin(), counted.end(), location.bundle) != counted.end()) continue;
    const CatalogueBundle* bundle = catalogue->FindBundle(location.bundle);
    if (!bundle) return AssetOperation<std::int64_t>::Failed("unknown bundle '" + location.bundle + "'");
    counted.push_back(bundle->name);
    if (!BundleDownload::IsCached(*bundle, CacheFolder())) bytes += bundle->size;
  }
  // A key that locates nothing completes with 0 here, whereas loading it fails.
  return AssetOperation<std::int64_t>::Completed(bytes);
}

AssetOperation<std::vector<Asset>> Addressables::LoadAssets(std::string_view key) {
  AssetOperation<std::vector<Asset>> operation;
  LoadKey(key, [operation](std::vector<Asset> assets, const std::string& error) mutable {
    // The assets read before the failure are passed on with the error but are not recorded as
    // held, so they need no Release.
    if (!error.empty()) return operation.Fail(error, std::move(assets));
    for (const Asset& asset : assets) State().held.push_back(asset);
    operation.Complete(std::move(assets));
  });
  return operation;
}

AssetOperation<Asset> Addressables::LoadAsset(std::string_view address) {
  AssetOperation<Asset> operation;
  LoadKey(address, [operation](std::vector<Asset> assets, const std::string& error) mutable {
    if (!error.empty()) return operation.Fail(error);
    // There is a first asset here, since LoadKey refuses a key without locations and a success
    // brings one asset for each. If the key has several, all are read but only the first is held
    // and returned.
    State().held.push_back(assets.front());
    operation.Complete(assets.front());
  });
  return operation;
}

AssetOperation<Ref<GameObject>> Addressables::InstantiateAsync(std::string_view address, Transform* parent,
                                                              std::optional<Placement> placement) {
  AssetOperation<Ref<GameObject>> operation;
  // The parent may be destroyed while a bundle downloads, so a Ref is kept and asked again when
  // the assets arrive.
  const Ref<GameObject> parentObject = parent ? Ref<GameObject>(parent->GetGameObject()) : Ref<GameObject>();
  LoadKey(address, [operation, parentObject, hasParent = parent != nullptr, placement,
                    where = std::string(address)](std::vector<Asset> assets, const std::string& error) mutable {
    if (!error.empty()) return operation.Fail(error);
    const std::shared_ptr<Prefab> prefab = assets.front().As<Prefab>();
    if (!prefab) return operation.Fail("the asset at '" + where + "' is not a prefab");
    GameObject* parentNow = parentObject.Get();
    // The separate flag tells a parent that has gone from one that was never given; without it the
    // object would silently be built without a parent.
    if (hasParent && !parentNow) return operation.Fail("the parent of '" + where + "' is gone");
    GameObject* made = Instantiate(*prefab, parentNow ? &parentNow->GetTransform() : nullptr);
    if (!made) return operation.Fail("the prefab at '" + where + "' could not be built");
    // Without a placement the object keeps the position and rotation it was built with.
    if (placement) {
      made->GetTransform().SetLocalPosition(placement->position);
      made->GetTransform().SetLocalRotation(placement->rotation);
    }
    AddressablesState& state = State();
    state.instances[made->GetInstanceId()] = assets.front();
    // At 64 records the gone ones are dropped. If 50 remain, the next sweep comes at 100; if 20
    // remain, at 64 again.
    if (state.instances.size() >= state.sweepAt) ForgetDestroyedInstances();
    operation.Complete(Ref<GameObject>(made));
  });
  return operation;
}

void Addressables::ReleaseInstance(GameObject* object) {
  if (!object) return;
  // The record is keyed by the object's id, so it is removed while the object is still there to
  // ask. An object without a record is destroyed all the same.
  State().instances.erase(object->GetInstanceId());
  object->GetWorld().Destroy(object);
}

void Addressables::Release(const Asset& asset) {
  auto& held = State().held;
  // Takes out one matching entry at a time, so an asset held twice needs two releases; one that is
  // not held is ignored. Prefabs kept for instances are not touched here.
  if (auto it = std::find(held.begin(), held.end(), asset); it != held.end()) held.erase(it);
}

std::size_t Addressables::HeldAssetCount() {
  // Sweeping first keeps instances that were destroyed without a release out of the count: 3 held
  // assets and 2 live instances give 5.
  ForgetDestroyedInstances();
  return State().held.size() + State().instances.size();
}

namespace {

// The assets a test loaded or stood in go with the test.
const StaticReset kReset{&Addressables::Reset};

}  // namespace

}  // namespace engine

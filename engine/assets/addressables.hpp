#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/assets/asset_operation.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace engine {

/// The addressable-asset system: assets found by address or label through the content
/// catalogue ("catalogue.json" of the streaming-assets folder), loaded from the shipped
/// assets or from remote bundles, which are downloaded once into the download cache
/// ("AssetCache" of the persistent-data folder) and read from there afterwards.
/// Main thread only; downloads need the world's `WebRequestSystem`.
class Addressables {
 public:
  /// Reads the catalogue from another file (tests); empty returns to the shipped one.
  static void SetCataloguePath(std::filesystem::path path);
  /// Forgets the catalogue read and the assets held.
  static void Reset();
  static std::filesystem::path CacheFolder();
  /// Deletes every downloaded bundle of the cache; false when the folder could not be removed.
  static bool ClearCache();

  /// The locations of the key; an unknown key succeeds with none. Fails only when there is
  /// no readable catalogue.
  static AssetOperation<std::vector<CatalogueAsset>> LoadResourceLocations(std::string_view key);
  /// The bytes still to download for the key: the sizes of its remote bundles that the
  /// cache does not hold.
  static AssetOperation<std::int64_t> GetDownloadSize(std::string_view key);
  /// Every asset of the key, in catalogue order, downloading the remote bundles it needs.
  /// Each asset handed out is held until it is given back with `Release`.
  static AssetOperation<std::vector<Asset>> LoadAssets(std::string_view key);
  /// The one asset at the address (the first location of that key).
  static AssetOperation<Asset> LoadAsset(std::string_view address);
  /// Gives back one hold of an asset that a load handed out.
  static void Release(const Asset& asset);

  /// Local placement of a new instance under its parent: position and rotation (degrees).
  struct Placement {
    Vec3 position;
    float rotation = 0.0f;
  };
  /// Makes an object from the prefab at the address, under `parent` (none: at the top of
  /// the active scene), at `placement` or else at the prefab's own local placement. The
  /// result is none when the asset is no prefab or the parent went away meanwhile. The
  /// prefab is held while the object lives; give it back with `ReleaseInstance`.
  static AssetOperation<Ref<GameObject>> InstantiateAsync(std::string_view address, Transform* parent = nullptr,
                                                          std::optional<Placement> placement = std::nullopt);
  /// Destroys the object; when `InstantiateAsync` made it, its prefab is given back too.
  static void ReleaseInstance(GameObject* object);
  /// How many holds are outstanding (loaded assets and prefabs of live instances).
  static std::size_t HeldAssetCount();
};

}  // namespace engine

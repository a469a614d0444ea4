/*
 * Both entry points differ only in the root folder and meet in `Start`, which checks the name,
 * then the global context, and only then starts the routine that reads the bundle. A refusal calls
 * back before the load call returns, while a read calls back from the routine, so callers must
 * cope with both timings.
 */
#include "core/assets/asset_bundle_loader.hpp"

#include "core/features/global_context.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/io/safe_path.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"

namespace vantrel::assets {

void AssetBundleLoader::LoadFromAssets(const std::string& bundleName, Callback callback) {
  Start(engine::Paths::StreamingAssetsPath(), bundleName, std::move(callback));
}

void AssetBundleLoader::LoadFromDownloads(const std::string& bundleName, Callback callback) {
  Start(engine::Paths::PersistentDataPath(), bundleName, std::move(callback));
}

void AssetBundleLoader::Start(const std::filesystem::path& folder, const std::string& bundleName, Callback callback) {
  // The name comes from configuration: it may name a bundle, never a path.
  if (!engine::IsPlainName(bundleName)) {
    engine::Log::Error("Refusing to load the bundle '" + bundleName + "' because its name is not a plain name");
    if (callback) callback(nullptr);
    return;
  }
  features::IContext* context = features::GlobalContext::Get();
  if (!context) {
    engine::Log::Error("Can't load the bundle '" + bundleName + "' because no global context is registered");
    if (callback) callback(nullptr);
    return;
  }
  // The name is joined to the folder only after the check above, which keeps the path inside that
  // folder.
  context->StartRoutine(LoadBundleRoutine(folder / bundleName, std::move(callback)));
}

engine::Routine AssetBundleLoader::LoadBundleRoutine(std::filesystem::path path, Callback callback) {
  co_await engine::NextFrame();  // a bundle arrives after the call, as every load does
  std::string error;
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFolder(path, error);
  if (!bundle) {
    engine::Log::Warning("Bundle '" + path.string() + "' not read: " + error);
    runtime::LogUtility::Verbose("Failed to load AssetBundle!");
  }
  // A failed read comes here too: the callback gets the null bundle, and the reason stays in the
  // log.
  if (callback) callback(std::move(bundle));
}

}  // namespace vantrel::assets

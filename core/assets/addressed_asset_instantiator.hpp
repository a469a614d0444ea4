#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/assets/async_operation_awaiter.hpp"
#include "core/runtime/context.hpp"
#include "core/runtime/static_slot.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::assets {

/// Loads addressable assets and makes scene objects from them while the game runs, either
/// in a routine on the context that ends in a callback, or as an operation the caller's own
/// routine waits on. Give the objects back with `SceneObjectUtility::ReleaseInstance`.
class AddressedAssetInstantiator {
 public:
  /// Sets the context the routines run on (the game manager sets itself when it is made).
  static void Init(runtime::IContext* context);
  /// The context; none before `Init`, and once a context that is a component is gone.
  static runtime::IContext* Context();

  /// Calls back with the asset as a T, or none: at once without a context or a reference.
  template <class T>
  static void LoadAssetAsync(const engine::AssetReference& reference, std::function<void(std::shared_ptr<T>)> callback) {
    runtime::IContext* context = Context();
    if (!context || !reference) {
      if (callback) callback(nullptr);
      return;
    }
    context->StartRoutine(LoadAssetAsyncImpl<T>(reference, std::move(callback)));
  }
  template <class T>
  static engine::Routine LoadAssetAsyncImpl(engine::AssetReference reference,
                                            std::function<void(std::shared_ptr<T>)> callback) {
    auto loaded = engine::Addressables::LoadAsset(reference.RuntimeKey());
    co_await loaded;
    if (callback) callback(loaded.Result().template As<T>());
  }

  /// Makes the object of the reference at the top of the scene, at its own placement, and
  /// calls back with it (none when it could not be made). Without a context or a reference
  /// the callback runs at once with none and no routine starts.
  static engine::RoutineHandle InstantiateAsync(const engine::AssetReference& reference,
                                                std::function<void(engine::GameObject*)> callback);
  static engine::Routine InstantiateAsyncImpl(engine::AssetReference reference,
                                              std::function<void(engine::GameObject*)> callback);

  /// The object of the reference under the parent, at its origin without rotation.
  static SceneObjectInstantiation InstantiateObjectAsync(const engine::AssetReference& reference,
                                                         engine::Transform* parent);
  /// The object of the reference under the parent, at a local position and rotation (degrees).
  static SceneObjectInstantiation InstantiateObjectAsync(const engine::AssetReference& reference,
                                                         engine::Vec3 position, float rotation,
                                                         engine::Transform* parent);
  /// The object of the address at the top of the scene, at its own placement.
  static SceneObjectInstantiation InstantiateObjectAsync(std::string_view address);

 private:
  static inline vantrel::runtime::StaticSlot<runtime::IContext*> s_context;
  static inline engine::Ref<engine::Component> s_contextComponent;
  static inline bool s_contextIsComponent = false;
};

}  // namespace vantrel::assets

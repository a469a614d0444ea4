/*
 * Starts addressable loads either as a routine on one shared context, ending in a callback, or as
 * an operation handed straight to the caller. The callback form needs `Init` first and otherwise
 * answers none at once; the operation forms use no context. The context is held both as an
 * interface pointer and as a component reference, so a component that is gone is noticed before
 * the pointer is used.
 */
#include "core/assets/addressed_asset_instantiator.hpp"

#include "engine/statics/static_reset.hpp"

namespace vantrel::assets {

void AddressedAssetInstantiator::Init(runtime::IContext* context) {
  s_context = context;
  // The cast gives null both for a null context and for one that is no component; the flag then
  // stays false and `Context` returns the stored pointer without an existence check.
  auto* component = dynamic_cast<engine::Component*>(context);
  s_contextComponent = engine::Ref<engine::Component>(component);
  s_contextIsComponent = component != nullptr;
}

runtime::IContext* AddressedAssetInstantiator::Context() {
  // A context that is a scene component must still exist: its routines would go with it.
  if (s_contextIsComponent && !s_contextComponent) return nullptr;
  return s_context;
}

engine::RoutineHandle AddressedAssetInstantiator::InstantiateAsync(const engine::AssetReference& reference,
                                                                   std::function<void(engine::GameObject*)> callback) {
  runtime::IContext* context = Context();
  // Here the callback runs before this method returns, and the caller gets an empty handle.
  if (!context || !reference) {
    if (callback) callback(nullptr);
    return {};
  }
  return context->StartRoutine(InstantiateAsyncImpl(reference, std::move(callback)));
}

// Both parameters are taken by value because the routine outlives the call: a reference to the
// caller's argument could dangle after the first wait.
engine::Routine AddressedAssetInstantiator::InstantiateAsyncImpl(engine::AssetReference reference,
                                                                 std::function<void(engine::GameObject*)> callback) {
  auto made = engine::Addressables::InstantiateAsync(reference.RuntimeKey());
  co_await made;
  if (callback) callback(made.Result().Get());
}

SceneObjectInstantiation AddressedAssetInstantiator::InstantiateObjectAsync(const engine::AssetReference& reference,
                                                                            engine::Transform* parent) {
  return InstantiateObjectAsync(reference, engine::Vec3{}, 0.0f, parent);
}

SceneObjectInstantiation AddressedAssetInstantiator::InstantiateObjectAsync(const engine::AssetReference& reference,
                                                                            engine::Vec3 position, float rotation,
                                                                            engine::Transform* parent) {
  // A missing reference still yields an operation, one that has failed, so the caller's routine
  // can handle it like a failed instantiation.
  if (!reference)
    return SceneObjectInstantiation(
        engine::AssetOperation<engine::Ref<engine::GameObject>>::Failed("no asset reference to instantiate"));
  return SceneObjectInstantiation(engine::Addressables::InstantiateAsync(
      reference.RuntimeKey(), parent, engine::Addressables::Placement{position, rotation}));
}

SceneObjectInstantiation AddressedAssetInstantiator::InstantiateObjectAsync(std::string_view address) {
  return SceneObjectInstantiation(engine::Addressables::InstantiateAsync(address));
}

namespace {

// The instantiator goes with its test's world.
const engine::StaticReset kReset{[] { AddressedAssetInstantiator::Init(nullptr); }};

}  // namespace

}  // namespace vantrel::assets

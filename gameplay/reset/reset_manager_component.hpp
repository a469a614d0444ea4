#pragma once

#include <vector>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/reset/reset_component_set.hpp"

namespace engine {
class GameObject;
struct SceneInfo;
enum class LoadSceneMode;
}  // namespace engine

namespace yolkrise {

/// Keeps the objects that are reset in place instead of being rebuilt, in three lists, and
/// resets one list when the game flow asks or when a level scene has loaded.
///
/// An entry whose component has been destroyed is skipped and dropped, so a registered
/// object that goes without unregistering is never reached.
class ResetManagerComponent : public vantrel::runtime::VantrelBehaviour,
                              public vantrel::runtime::IGameComponent,
                              public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("ResetManagerComponent")

 public:
  /// Registers with `ResetManagerFacade` and follows the scene loads; ends in the same frame.
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::ResetManager;
  }

  /// Adds the object's reset parts: to the reload lists once, to the revive list each time.
  /// Throws std::logic_error when the object has none.
  void AddComponentToReset(engine::GameObject& object);
  /// Removes one entry of each of the object's reset parts. Throws like `AddComponentToReset`.
  void RemoveComponentToReset(engine::GameObject& object);

  void ResetComponentsBeforeSceneReload();
  void ResetComponentsAfterSceneReload();
  void ResetAfterPlayerRevive();

  /// A level scene ("GameScene", "MiniGameScene") resets the after-reload list.
  void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode);

  /// Before-reload, after-reload and after-revive parts from the object: the two reload
  /// parts on the object itself, the revive part on it or else its first descendant
  /// (inactive ones included).
  static ResetComponentSet FindResetComponents(engine::GameObject& object);

 protected:
  void OnDestroy() override;

 private:
  // A part with the component that carries it, looked up again before every call.
  template <class Part>
  struct Entry {
    engine::Ref<engine::Component> owner;
    Part* part = nullptr;
  };

  std::vector<Entry<IResetBeforeSceneReload>> m_beforeReload;
  std::vector<Entry<IResetAfterSceneReload>> m_afterReload;
  std::vector<Entry<IResetAfterRevive>> m_afterRevive;
  int m_sceneLoadedSubscription = 0;
};

}  // namespace yolkrise

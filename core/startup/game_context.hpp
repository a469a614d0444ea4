#pragma once

#include <memory>

#include "core/features/application_context.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// The game's application context: exactly one lives across scene changes, and static
/// code of the game runs its routines on it.
class GameContext : public vantrel::features::ApplicationContext {
  ENGINE_COMPONENT("GameContext")
 public:
  /// The surviving context; null before one woke and after it was destroyed.
  static GameContext* Instance() { return s_instance.Get(); }
  /// Starts the routine on the surviving context; nothing without one.
  static void StaticStartRoutine(engine::Routine routine);

  /// The feature of type T in the surviving context's feature list; null without one.
  template <class T>
  static std::shared_ptr<T> FindFeature() {
    const GameContext* context = Instance();
    if (!context || !context->Features()) return nullptr;
    for (const auto& feature : context->Features()->Features)
      if (auto found = std::dynamic_pointer_cast<T>(feature)) return found;
    return nullptr;
  }

  /// True once the feature set-up of the first frame has finished.
  bool IsInitialized() const { return m_isInitialized; }

 protected:
  /// A second context arriving with a reloaded scene removes its own object.
  void Awake() override;
  engine::Routine FirstFrame() override;

 private:
  bool m_isInitialized = false;
  static inline engine::Ref<GameContext> s_instance;
};

}  // namespace yolkrise

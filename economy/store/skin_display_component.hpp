#pragma once

#include <functional>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_info_object.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Shows one skin's template under `SkinParent` when asked, with an optional spinner while
/// it loads. Disabled during its load, it stops the load and never calls back.
class SkinDisplayComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SkinDisplayComponent")
 public:
  using Loaded = std::function<void(engine::GameObject*)>;

  /// Loads the skin's template and calls back with the instance, or none when it could not
  /// be made.
  void InstantiateSkin(Loaded callback);
  const vantrel::runtime::SkinInfoObject& Skin() const { return m_skin; }
  bool IsLoading() const { return static_cast<bool>(m_loadRoutine); }

  template <class V>
  friend void Fields(V& v, SkinDisplayComponent& c) {
    v("_Skin", c.m_skin);
    v("_Spinner", c.m_spinner);
    v("_SkinParent", c.m_skinParent);
  }

 protected:
  void OnDisable() override;

 private:
  engine::Routine LoadRoutine(Loaded callback);

  vantrel::runtime::SkinInfoObject m_skin;
  engine::Ref<engine::GameObject> m_spinner;
  engine::Ref<engine::GameObject> m_skinParent;
  engine::RoutineHandle m_loadRoutine;
};

}  // namespace yolkrise

#pragma once

#include <cstdint>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

/// Shows one skin's display object below its own object, loaded asynchronously through the
/// addressable assets: a load never completes in the frame that asks for it, and the new
/// display replaces the one shown before. A later load supersedes one still under way.
class SkinnableDisplayComponent : public VantrelBehaviour {
  ENGINE_COMPONENT("SkinnableDisplayComponent")
 public:
  /// The display object shown now, or none.
  engine::GameObject* CurrentDisplay() const { return m_display.Get(); }
  /// False from the start of a load of a new asset until it completes.
  bool HasLoaded() const { return m_loadingSerial == 0; }
  /// Raised when a load completes (also when the asset could not be made).
  Event<>& CurrentSkinDidFinishedLoading() { return m_finishedLoading; }

  /// Loads and shows the skin's display; see the asset form.
  engine::Routine LoadDisplayAsync(const SkinnableObject* skin, bool flag);
  /// When the asset is given and differs from the one shown: gives the shown display back,
  /// loads the asset and shows it. With the asset already shown, or none, it ends at once.
  /// The flag is the maker's and changes nothing here.
  engine::Routine LoadDisplayAsync(const engine::AssetReference& asset, bool flag);

 private:
  // The load itself; the asset is copied only when there is something to load (an egg laid
  // again with the look it has makes no routine at all).
  engine::Routine LoadDisplay(engine::AssetReference asset);

  engine::AssetReference m_shownAsset;
  engine::Ref<engine::GameObject> m_display;
  std::uint64_t m_loadingSerial = 0;  // 0: no load under way
  std::uint64_t m_nextSerial = 0;
  Event<> m_finishedLoading;
};

}  // namespace vantrel::runtime

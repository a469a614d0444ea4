#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_did_finish_loading_handler.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

/// Shows one skin's display object below its own object, loaded asynchronously through the
/// addressable assets: a load never completes in the frame that asks for it, and the new
/// display replaces the one shown before. A later load supersedes one still under way, and
/// the superseded object is given back as soon as it is made.
///
/// The reference of the last load by skin or reference and the address of the last load by
/// address are remembered apart; asking again for the one remembered does nothing. A load
/// that makes no object forgets it again, so the same skin can be asked for once it exists.
class SkinnableDisplayComponent : public VantrelBehaviour {
  ENGINE_COMPONENT("SkinnableDisplayComponent")
 public:
  /// The display object shown now, or none.
  engine::GameObject* CurrentDisplay() const { return m_display.Get(); }
  /// True from the moment a display was placed until the next load or a failed one.
  bool HasLoaded() const { return m_hasLoaded; }
  /// Whether a load is under way.
  bool IsLoading() const { return m_loadingSerial != 0; }
  /// Raised after a display has been placed. A load that makes nothing drops every
  /// subscriber without calling it.
  SkinDidFinishLoadingHandler& CurrentSkinDidFinishedLoading() { return m_finishedLoading; }
  /// Raised when a load ends without a display; its subscribers stay. Whoever waits for a
  /// load to end (a break held back until the egg shows) listens here too.
  Event<>& CurrentSkinDidFailLoading() { return m_failedLoading; }

  bool LoadOnStart() const { return m_loadOnStart; }
  /// The reference of the most recent load by skin or reference (the editor's at first).
  const engine::AssetReference& Asset() const { return m_asset; }
  /// The address of the most recent load by address; empty at first.
  const std::string& CurrentAddress() const { return m_currentAddress; }

  /// Loads and shows the skin's display; see the reference form.
  engine::Routine LoadDisplayAsync(const SkinnableObject* skin, bool mirrored);
  /// When the reference is given and differs from `Asset`: gives the shown display back,
  /// loads the reference and shows it, with local scale (-1, 1, 1) when mirrored. With the
  /// reference remembered already, or none, it ends at once.
  engine::Routine LoadDisplayAsync(const engine::AssetReference& asset, bool mirrored);
  /// The same by address, never mirrored; an empty address or `CurrentAddress` ends at once.
  engine::Routine LoadDisplayAsync(const std::string& address);
  /// Destroys the shown display; the remembered reference and address stay.
  void UnloadCurrentDisplay();

  template <class V>
  friend void Fields(V& v, SkinnableDisplayComponent& c) {
    v("_LoadOnStart", c.m_loadOnStart);
    v("_Asset", c.m_asset);
  }

 protected:
  void Start() override;

 private:
  // The load itself; its arguments are copied only when there is something to load (an egg
  // laid again with the look it has makes no routine at all).
  engine::Routine InstantiateDisplay(engine::AssetReference asset, std::string address, bool mirrored);
  // Starts a load: the shown display goes, and the serial marks the load that is current.
  std::uint64_t BeginLoad();
  void PlaceDisplay(engine::Ref<engine::GameObject> made, bool mirrored);
  void FailLoad(const engine::AssetReference& asset, const std::string& address);

  bool m_loadOnStart = false;
  engine::AssetReference m_asset;
  std::string m_currentAddress;
  engine::Ref<engine::GameObject> m_display;
  bool m_hasLoaded = false;
  std::uint64_t m_loadingSerial = 0;  // 0: no load under way
  std::uint64_t m_nextSerial = 0;
  SkinDidFinishLoadingHandler m_finishedLoading;
  Event<> m_failedLoading;
};

}  // namespace vantrel::runtime

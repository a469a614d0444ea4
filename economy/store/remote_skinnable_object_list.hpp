#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/assets/asset_reference.hpp"

namespace yolkrise {

/// A scene's list of skins that downloadable content carries, by their skin assets; the game
/// reads none of it itself.
class RemoteSkinnableObjectList : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RemoteSkinnableObjectList")
 public:
  const std::vector<engine::AssetReference>& RemoteSkins() const { return m_remoteSkins; }

  template <class V>
  friend void Fields(V& v, RemoteSkinnableObjectList& c) {
    v("RemoteSkins", c.m_remoteSkins);
  }

 private:
  std::vector<engine::AssetReference> m_remoteSkins;
};

}  // namespace yolkrise

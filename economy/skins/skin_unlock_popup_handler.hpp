#pragma once

#include <memory>
#include <string>

#include "core/runtime/chain_handler.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class SkinUnlockPopupController;

/// The post-game step that shows one "SkinUnlock" popup per queued skin, the current live
/// event's skins first, each after the OK of the one before; then it hands on. Close or use
/// drops the queue and ends the chain for this game, as does a player who never finished a
/// level or an interior opt-in popup on screen.
class SkinUnlockPopupHandler final : public vantrel::runtime::ChainHandler,
                                     public std::enable_shared_from_this<SkinUnlockPopupHandler> {
 public:
  engine::Routine Handle() override;

 private:
  void ProcessQueue();
  void ShowNextSkin();
  std::string TakeNextSkinID();
  /// False when there is no popup to show it in.
  bool ShowSkinUnlockPopup(const std::string& skinKey);
  void Unsubscribe();

  engine::Ref<SkinUnlockPopupController> m_controller;
};

}  // namespace yolkrise

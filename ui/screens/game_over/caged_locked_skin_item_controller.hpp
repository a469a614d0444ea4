#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/image.hpp"

namespace yolkrise {

/// A reward skin behind bars on a challenge's game over: the cage and the skin's picture,
/// each shown or hidden. Until the skins have preview pictures the picture is a plain image
/// that only remembers which skin it stands for.
class CagedLockedSkinItemController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("CagedLockedSkinItemController")
 public:
  void ShowCageLock(bool shown);
  void ShowLockedSkinImage(bool shown);
  /// Shows the skin in the picture, only while the picture is shown.
  void ChangeLockedSkinImage(const std::string& skinKey);
  const std::string& ShownSkinKey() const { return m_shownSkinKey; }

  template <class V>
  friend void Fields(V& v, CagedLockedSkinItemController& c) {
    v("_CageLockImage", c.m_cageLockImage);
    v("_LockedSkinImage", c.m_lockedSkinImage);
  }

 private:
  engine::Ref<engine::ui::Image> m_cageLockImage;
  engine::Ref<engine::ui::Image> m_lockedSkinImage;
  std::string m_shownSkinKey;
};

}  // namespace yolkrise

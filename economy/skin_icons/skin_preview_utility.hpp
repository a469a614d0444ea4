#pragma once

#include <functional>
#include <string>

#include "core/runtime/static_slot.hpp"
#include "engine/render/sprite.hpp"

namespace yolkrise {

/// A skin icon handed to an icon callback; no sprite when the skin has none.
struct SkinPreviewResult {
  engine::Sprite ResultSprite;
};

/// Loads skin icons from the player skin database.
class ISkinPreviewLoader {
 public:
  virtual ~ISkinPreviewLoader() = default;
  virtual void LoadPlayerSkinIcon(const std::string& skinKey, const std::function<void(const SkinPreviewResult&)>& done) = 0;
  virtual void LoadPlayerEggSkinIcon(const std::string& skinKey,
                                     const std::function<void(const SkinPreviewResult&)>& done) = 0;
};

/// The icon loader's facade. The callback runs before the call returns; while no loader is
/// registered nothing is loaded and the callback never runs.
class SkinPreviewUtility {
 public:
  static void Register(ISkinPreviewLoader* loader) { s_loader = loader; }
  static void Unregister(const ISkinPreviewLoader* loader) {
    if (s_loader == loader) s_loader = nullptr;
  }
  static void LoadPlayerSkinIcon(const std::string& skinKey, const std::function<void(const SkinPreviewResult&)>& done) {
    if (s_loader) s_loader->LoadPlayerSkinIcon(skinKey, done);
  }
  static void LoadPlayerEggSkinIcon(const std::string& skinKey,
                                    const std::function<void(const SkinPreviewResult&)>& done) {
    if (s_loader) s_loader->LoadPlayerEggSkinIcon(skinKey, done);
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISkinPreviewLoader*> s_loader;
};

}  // namespace yolkrise

#pragma once

#include "engine/object/ref.hpp"

namespace yolkrise {

class ParallaxBackgroundManagerComponent;

/// Static entry to the parallax background of the current level theme. Each background
/// registers itself when it is created (a later one replaces the earlier); every call does
/// nothing while none is registered or once it is gone.
class ParallaxUtility final {
 public:
  ParallaxUtility() = delete;

  static void Register(ParallaxBackgroundManagerComponent* manager);
  static ParallaxBackgroundManagerComponent* Manager();
  static void EnableParallax(bool on);
  static void ResetParallax();

 private:
  static inline engine::Ref<ParallaxBackgroundManagerComponent> s_manager;
};

}  // namespace yolkrise

#pragma once

#include "engine/statics/static_reset.hpp"

namespace engine {

/// Size in pixels of the surface the game is drawn on: the window's drawable area, or the
/// headless frame. Cameras derive their aspect and pixel rectangles from it, input maps
/// touches with it. Screen coordinates have their origin at the bottom-left, y up.
///
/// Set by the render backend when it is created and whenever the window is resized;
/// until then (tests without a backend) it answers the default landscape phone size.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int Width() { return s_width; }
  static int Height() { return s_height; }
  /// Width over height: below 1 on a phone held upright.
  static float AspectRatio() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
  /// Sizes below one pixel are raised to one, so that aspect ratios stay finite.
  static void SetSize(int width, int height);
  /// Whether the device screen is kept from dimming and sleeping (the platform applies it).
  static bool NeverSleeps() { return s_neverSleeps; }
  static void SetNeverSleeps(bool never) { s_neverSleeps = never; }
  /// The share of the height, from the bottom, that something drawn over the game keeps
  /// (an advert banner while it shows): the game's canvases lay out above it. 0 to 0.5.
  static float ReservedBottom() { return s_reservedBottom; }
  static void SetReservedBottom(float share) { s_reservedBottom = share < 0.0f ? 0.0f : share > 0.5f ? 0.5f : share; }
  /// Dots per inch of the display the game is on: the stand-in's own when one is set, else
  /// the display's as SDL reports it (read once); 0 when neither says (headless, a display
  /// that does not report it).
  static float Dpi();
  /// Stands in a dpi of its own (tests); a negative value returns to the display's.
  static void SetDpi(float dpi) { s_dpiOverride = dpi; }
  /// Back to the default size, nothing reserved, allowed to sleep, the display's dpi (tests).
  static void Reset() {
    SetSize(kDefaultWidth, kDefaultHeight);
    s_reservedBottom = 0.0f;
    s_neverSleeps = false;
    s_dpiOverride = -1.0f;
  }

 private:
  static inline int s_width = kDefaultWidth;
  static inline int s_height = kDefaultHeight;
  static inline float s_reservedBottom = 0.0f;
  static inline bool s_neverSleeps = false;
  static inline float s_dpiOverride = -1.0f;
  // Between tests the registry puts the default size back.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/text/composite_format.hpp"

namespace yolkrise {

/// The skin store's localisation keys that more than one of its panels writes.
struct SkinStoreTexts {
  static constexpr const char* kPreviewTimer = "dailychallenge.previewtimertext";
  static constexpr const char* kBuy = "skinstore.buy";
  static constexpr const char* kCompletionProgress = "skinstore.completion_progress";
  static constexpr const char* kPreviewWatchAds = "dailychallenge.previewwatchads";

  /// The preview countdown's arguments: whole hours (past 24 too), minutes and seconds.
  static engine::text::FormatArgs PreviewTimerArguments(std::int64_t secondsLeft) {
    return {secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60};
  }
};

}  // namespace yolkrise

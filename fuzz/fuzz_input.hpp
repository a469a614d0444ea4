#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/log.hpp"

namespace yolkrise::fuzz {

/// The fuzzer's bytes as text. The first call also turns the console log off: the readers
/// report every bad input, and printing them would slow the run down to a crawl.
inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace yolkrise::fuzz

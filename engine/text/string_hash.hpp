#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

/// FNV-1a over the text's bytes: the same number on every machine and in every run, unlike
/// `std::hash`, so keys made from it can be stored.
std::int32_t StableStringHash(std::string_view text);

/// The hash as signed decimal text, the form settings keys are stored under.
std::string StableStringHashText(std::string_view text);

}  // namespace engine::text

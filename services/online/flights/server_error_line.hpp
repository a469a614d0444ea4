#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::flights {

/// The message of a backend error reply "Error::CODE::MESSAGE" (its first ";;;" piece), or
/// none when the reply is not one.
std::optional<std::string> ReadServerErrorLine(std::string_view text);

}  // namespace vantrel::flights

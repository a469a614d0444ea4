#include "services/online/backend/server_error.hpp"

#include <charconv>
#include <vector>

namespace vantrel {

namespace {

// The pieces between separators, empty ones dropped.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator, std::size_t most) {
  std::vector<std::string_view> pieces;
  while (pieces.size() < most) {
    const std::size_t at = text.find(separator);
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return pieces;
}

}  // namespace

std::optional<ServerError> ServerError::Create(std::string_view reply) {
  const std::vector<std::string_view> pieces = SplitDroppingEmpty(reply, ";;;", 1);
  if (pieces.empty() || !pieces[0].starts_with("Error::")) return std::nullopt;
  const std::vector<std::string_view> parts = SplitDroppingEmpty(pieces[0], "::", 3);
  if (parts.size() < 3) return std::nullopt;
  std::string_view code = parts[1];
  if (code.starts_with('+')) code.remove_prefix(1);
  ServerError error;
  const auto [end, result] = std::from_chars(code.data(), code.data() + code.size(), error.Code);
  if (result != std::errc{} || end != code.data() + code.size() || code.empty()) return std::nullopt;
  error.Message = std::string(parts[2]);
  return error;
}

}  // namespace vantrel

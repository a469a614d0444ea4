/*
 * Stores saved texts as ordered key and value pairs and converts them to and from one joined text.
 * Joining refuses entries that contain the separator, while both ways of splitting only cut the
 * text into pieces and leave the pairing to FromPairs. Failures are logged and returned as an
 * empty optional.
 */
#include "core/models/model_blobs.hpp"

#include <regex>

#include "engine/log/log.hpp"

namespace vantrel::models {

void ModelBlobs::Set(std::string key, std::string value) {
  // A linear search keeps insertion order; a replaced value stays at its old position.
  for (auto& [k, v] : m_entries) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  m_entries.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into the entry list, so a later Set may invalidate it.
const std::string* ModelBlobs::Find(std::string_view key) const {
  for (const auto& [k, v] : m_entries)
    if (k == key) return &v;
  return nullptr;
}

std::optional<std::string> ModelBlobs::ToString(std::string_view separator) const {
  if (separator.empty()) {
    engine::Log::Error("Can't join ModelBlobs if the given seperator is empty or null!");
    return std::nullopt;
  }
  if (m_entries.empty()) {
    engine::Log::Error("Can't join ModelBlobs because there are none!");
    return std::nullopt;
  }
  std::string text;
  for (const auto& [key, value] : m_entries) {
    if (key.find(separator) != std::string::npos || value.find(separator) != std::string::npos) {
      engine::Log::Error("Can't join ModelBlobs because the entry '" + key + "' contains the separator '" +
                         std::string(separator) + "'");
      return std::nullopt;
    }
    // Entries a=1 and b=2 joined with '~' give "a~1~b~2", with no separator at either end.
    if (!text.empty()) text += separator;
    text += key;
    text += separator;
    text += value;
  }
  return text;
}

std::optional<ModelBlobs> ModelBlobs::FromString(std::string_view text, char separator) {
  if (text.empty()) {
    engine::Log::Error("Can't split string into ModelBlobs if the given string is empty or null!");
    return std::nullopt;
  }
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator is a piece even when empty, so "a~" becomes key "a" with an
  // empty value.
  pieces.emplace_back(text.substr(start));
  return FromPairs(pieces);
}

std::optional<ModelBlobs> ModelBlobs::FromString(std::string_view text, std::string_view pattern) {
  if (text.empty()) {
    engine::Log::Error("Can't split string into ModelBlobs if the given string is empty or null!");
    return std::nullopt;
  }
  if (pattern.empty()) {
    engine::Log::Error("Can't split string into ModelBlobs if the given seperator is empty or null!");
    return std::nullopt;
  }
  std::regex separator;
  try {
    separator = std::regex(pattern.begin(), pattern.end());
  } catch (const std::regex_error& e) {
    engine::Log::Error("Can't split string into ModelBlobs because the separator pattern is invalid: " +
                       std::string(e.what()));
    return std::nullopt;
  }
  // The token iterators refer to this string, so it must outlive the split.
  const std::string whole(text);
  // Index -1 selects the text between matches. Characters special to regular expressions must be
  // escaped in the pattern to match literally.
  std::vector<std::string> pieces(std::sregex_token_iterator(whole.begin(), whole.end(), separator, -1),
                                  std::sregex_token_iterator());
  return FromPairs(pieces);
}

ModelBlobs ModelBlobs::FromPairs(const std::vector<std::string>& pieces) {
  ModelBlobs blobs;
  std::string pendingKey;
  for (const std::string& piece : pieces) {
    // An empty piece cannot become a key: for "", "a", "1" the first is passed over and the result
    // is a=1. An empty piece after a key is its value.
    if (!pendingKey.empty()) {
      blobs.Set(std::move(pendingKey), piece);
      // A moved-from string has no guaranteed content, and the next round tests it for emptiness.
      pendingKey.clear();
    } else {
      pendingKey = piece;
    }
  }
  return blobs;
}

}  // namespace vantrel::models

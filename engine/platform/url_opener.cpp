/*
 * Checks an address, rewrites the store form for the desktop, records the result and, when
 * enabled, passes it to SDL. The check comes first, so a refused address is neither recorded nor
 * opened.
 */
#include "engine/platform/url_opener.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/log/log.hpp"

namespace engine {

namespace {

constexpr std::string_view kHttpsPrefix = "https://";

// Taking unsigned char keeps bytes from 0x80 up from turning negative; they fail the upper bound.
bool IsPrintableWithoutSpaces(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view address) {
  if (!IsPrintableWithoutSpaces(address)) return false;
  // The prefix match is case-sensitive, and a bare prefix with nothing after it is refused.
  if (address.starts_with(kHttpsPrefix)) return address.size() > kHttpsPrefix.size();
  if (address.starts_with(kStorePrefix)) return address.size() > kStorePrefix.size();
  return false;
}

std::string UrlOpener::DesktopForm(std::string_view address) {
  if (address.starts_with(kStorePrefix))
    return std::string(kStoreWebPrefix) + std::string(address.substr(kStorePrefix.size()));
  return std::string(address);
}

bool UrlOpener::Open(std::string_view address) {
  if (!IsAllowed(address)) {
    Log::Warning("Not opening the address \"" + std::string(address) + "\": only https and store addresses are opened");
    return false;
  }
  const std::string opened = DesktopForm(address);
  s_opened.push_back(opened);
  // A failure here is only logged: the result tells whether the address was allowed, not whether a
  // browser appeared.
  if (s_opensInSystem && SDL_OpenURL(opened.c_str()) != 0)
    Log::Warning("The system could not open \"" + opened + "\": " + SDL_GetError());
  return true;
}

std::string UrlOpener::PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%3A" becomes 3 * 16 + 10 = 58, a colon. Decoded characters are not scanned again, so
    // "%253A" gives "%3A".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace engine
